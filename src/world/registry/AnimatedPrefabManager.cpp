/*
 * Creates copies of animation templates, found by id in a map filled on awake or handed over
 * directly by the caller. The play methods check the template and, where asked, the hero's board
 * before create makes the copy, so a refused animation returns null and leaves nothing behind.
 * World-placed copies then go through ParticlesHelper::MoveTo, which also restarts their
 * particles.
 */
#include "world/registry/AnimatedPrefabManager.h"

#include "engine/sound/AudioSource.h"
#include "engine/base/Log.h"
#include "engine/objects/Resources.h"
#include "world/GameContext.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"
#include "world/registry/BoardVisibility.h"
#include "world/registry/ConfiguredList.h"
#include "world/registry/ParticlesHelper.h"

namespace world {

void from_json(const nlohmann::json& j, AnimatedPrefab& data) {
  data.id = j.value("id", std::string());
  data.prefab = j.value("prefab", std::string());
}

void AnimatedPrefabManager::awake() {
  claimInstance(this);
  // A template that fails to load is logged but still stored as null under its id, so the play
  // methods must test what registered returns.
  fillFromConfiguredList(animatedPrefabs, animatedPrefabsDict, "AnimatedPrefabManager",
                         [](const AnimatedPrefab& entry) { return loadConfiguredTemplate(entry.prefab, entry.id); });
}

engine::Object* AnimatedPrefabManager::PlayAnimation(const std::string& id, engine::Vec3 position, Square* square) {
  TemplatePtr prefab = registered(id);
  // The id is looked up before the board test, so an unknown id is logged even when the animation
  // would not be shown.
  if (!prefab || !IsOnHeroBoard(square)) return nullptr;
  engine::Object* copy = create(prefab, nullptr);
  ParticlesHelper::MoveTo(*copy, position);
  return copy;
}

engine::Object* AnimatedPrefabManager::PlayAnimation(const std::string& id, engine::Vec3 position,
                                                     engine::Object* parent, bool check) {
  TemplatePtr prefab = registered(id);
  // With check false, parent is not examined and may be an object without a board entity.
  if (!prefab || (check && !StandsOnHeroBoard(parent))) return nullptr;
  engine::Object* copy = create(prefab, parent);
  ParticlesHelper::MoveTo(*copy, position);
  return copy;
}

engine::Object* AnimatedPrefabManager::PlayAnimatedGameObject(const TemplatePtr& prefab, engine::Vec3 position,
                                                              engine::Object* parent) {
  if (!prefab || !StandsOnHeroBoard(parent)) return nullptr;
  engine::Object* copy = create(prefab, parent);
  ParticlesHelper::MoveTo(*copy, position);
  return copy;
}

engine::Object* AnimatedPrefabManager::PlayAnimatedGameObject(const TemplatePtr& prefab, engine::Vec3 position,
                                                              Square* square) {
  if (!prefab || !IsOnHeroBoard(square)) return nullptr;
  engine::Object* copy = create(prefab, nullptr);
  ParticlesHelper::MoveTo(*copy, position);
  return copy;
}

engine::Object* AnimatedPrefabManager::PlayAnimationUI(const std::string& id, engine::Object* parent,
                                                       engine::Vec3 localPosition) {
  TemplatePtr prefab = registered(id);
  if (!prefab) return nullptr;
  engine::Object* copy = create(prefab, parent);
  // Sets the position directly rather than through MoveTo, so particles already playing are not
  // restarted.
  copy->localPosition = localPosition;
  return copy;
}

TemplatePtr AnimatedPrefabManager::registered(const std::string& id) const {
  if (const TemplatePtr* prefab = animatedPrefabsDict.find(id)) return *prefab;
  engine::Log::error("No animation " + id);
  return nullptr;
}

// Expects a non-null prefab; each play method tests it first. Only an audio source found by
// getComponent on the copy itself is removed when sound is off.
engine::Object* AnimatedPrefabManager::create(const TemplatePtr& prefab, engine::Object* parent) const {
  engine::Object* copy = prefab->instantiate(parent);
  if (!GameContext::instance().SoundIsEnabled()) {
    if (auto* audio = copy->getComponent<engine::AudioSource>()) {
      audio->setEnabled(false);
      audio->destroy();
    }
  }
  return copy;
}

}  // namespace world
