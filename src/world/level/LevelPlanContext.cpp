/*
 * Answers the run's questions about the current stage from the LevelManager, and those about
 * characters from the registry that CharacterRegistry() returns. The manager is looked up again on
 * each call, so a context may exist before or after it. Without a manager or registry the lookups
 * here give neutral values: an empty environment, zero bosses, clouds on, no ground, no templates.
 */
#include "world/level/LevelPlanContext.h"

#include "engine/objects/Resources.h"
#include "world/level/Level.h"
#include "world/level/LevelHelper.h"
#include "world/level/LevelManager.h"
#include "world/registry/PrefabsManager.h"

namespace world {

bool LevelPlanContext::IsBossLevel() { return LevelHelper::IsBossLevel(); }

bool LevelPlanContext::IsAwardLevel() { return LevelHelper::IsAwardLevel(); }

std::string LevelPlanContext::CurrentEnvironment() {
  const LevelManager* manager = LevelManager::instance();
  return manager ? manager->CurrentEnvironment() : std::string();
}

// Clouds stay on until a level is chosen, the same default a template has.
bool LevelPlanContext::CloudsEnabled() {
  const LevelManager* manager = LevelManager::instance();
  const Level* level = manager ? manager->CurrentLevel() : nullptr;
  return !level || level->EnableClouds();
}

int LevelPlanContext::NumBoss() {
  const LevelManager* manager = LevelManager::instance();
  return manager ? manager->NumBoss() : 0;
}

// Null means no special ground is set; an empty path is not handed to the loader.
std::shared_ptr<const engine::Template> LevelPlanContext::SpecificGround() {
  const LevelManager* manager = LevelManager::instance();
  const Level* level = manager ? manager->CurrentLevel() : nullptr;
  if (!level || level->SpecificGround().empty()) return nullptr;
  return engine::Resources::loadTemplate(level->SpecificGround());
}

void LevelPlanContext::AlterateGrid(Level* level, GridWorld& grid) {
  if (level) level->AlterateGrid(grid);
}

std::shared_ptr<const engine::Template> LevelPlanContext::CharacterTemplate(const std::string& id) {
  PrefabsManager* characters = CharacterRegistry();
  return characters ? characters->GameObject(id) : nullptr;
}

std::vector<std::shared_ptr<const engine::Template>> LevelPlanContext::CharacterTemplates(const std::string& env) {
  PrefabsManager* characters = CharacterRegistry();
  return characters ? characters->GameObjectsFromEnvironment(env) : std::vector<std::shared_ptr<const engine::Template>>{};
}

// Keeps the order of prefabsList, because HeadSprite picks from the result by a seeded index:
// reordering would change the portrait a seed gives. Ids without a prefab are skipped.
std::vector<std::shared_ptr<const engine::Template>> LevelPlanContext::AllCharacterTemplates() {
  std::vector<std::shared_ptr<const engine::Template>> all;
  PrefabsManager* characters = CharacterRegistry();
  if (!characters) return all;
  for (const auto& id : characters->prefabsList)
    if (const auto* prefab = characters->PrefabsById().find(id)) all.push_back(*prefab);
  return all;
}

}  // namespace world
