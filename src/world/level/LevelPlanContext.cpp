#include "world/level/LevelPlanContext.h"

#include "engine/Resources.h"
#include "world/level/LevelHelper.h"
#include "world/level/LevelManager.h"

namespace world {

bool LevelPlanContext::IsBossLevel() { return LevelHelper::IsBossLevel(); }

bool LevelPlanContext::IsAwardLevel() { return LevelHelper::IsAwardLevel(); }

std::string LevelPlanContext::CurrentEnvironment() {
  const LevelManager* manager = LevelManager::instance();
  return manager ? manager->CurrentEnvironment() : std::string();
}

int LevelPlanContext::NumBoss() {
  const LevelManager* manager = LevelManager::instance();
  return manager ? manager->NumBoss() : 0;
}

std::shared_ptr<const engine::Template> LevelPlanContext::SpecificGround() {
  const LevelManager* manager = LevelManager::instance();
  const Level* level = manager ? manager->CurrentLevel() : nullptr;
  if (!level || level->SpecificGround().empty()) return nullptr;
  return engine::Resources::loadTemplate(level->SpecificGround());
}

void LevelPlanContext::AlterateGrid(Level* level, GridWorld& grid) {
  if (level) level->AlterateGrid(grid);
}

}  // namespace world
