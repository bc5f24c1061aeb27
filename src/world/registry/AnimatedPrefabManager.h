#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/objects/Component.h"
#include "engine/objects/ComponentRegistry.h"
#include "engine/base/Vector.h"
#include "engine/objects/InsertionOrderedMap.h"
#include "world/registry/PrefabsManager.h"
#include "world/registry/SceneInstance.h"

namespace world {

class Square;

// One entry of the scene's list of short animations (hit sparks, level-ups, state effects):
// a game id and the path of its template.
struct AnimatedPrefab {
  std::string id;
  std::string prefab;
};
void from_json(const nlohmann::json& j, AnimatedPrefab& data);

// Plays short animation objects. An animation for a board the player does not see (a parallel
// world, the fading old board) creates nothing; with the sound switched off a new copy loses
// its audio source.
class AnimatedPrefabManager : public engine::Component, public SceneInstance<AnimatedPrefabManager> {
 public:
  std::vector<AnimatedPrefab> animatedPrefabs;
  engine::InsertionOrderedMap<TemplatePtr> animatedPrefabsDict;

  // At a world position, for a square on the hero's board.
  engine::Object* PlayAnimation(const std::string& id, engine::Vec3 position, Square* square);
  // Under parent at a world position; with check, only when the parent stands on the hero's board.
  engine::Object* PlayAnimation(const std::string& id, engine::Vec3 position, engine::Object* parent, bool check);
  engine::Object* PlayAnimatedGameObject(const TemplatePtr& prefab, engine::Vec3 position, engine::Object* parent);
  engine::Object* PlayAnimatedGameObject(const TemplatePtr& prefab, engine::Vec3 position, Square* square);
  // Under an interface parent at a local position; no board test.
  engine::Object* PlayAnimationUI(const std::string& id, engine::Object* parent, engine::Vec3 localPosition);

  static void describeFields(engine::Fields<AnimatedPrefabManager>& f) {
    f.add("animatedPrefabs", &AnimatedPrefabManager::animatedPrefabs);
  }

 protected:
  void awake() override;
  void onDestroy() override { releaseInstance(this); }

 private:
  TemplatePtr registered(const std::string& id) const;
  engine::Object* create(const TemplatePtr& prefab, engine::Object* parent) const;
};

}  // namespace world
