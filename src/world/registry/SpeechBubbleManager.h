#pragma once
#include <optional>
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

class InGameEntity;

// One entry of the scene's bubble list: a bubble id ("SpeakBubble", "ThinkBubble") and the
// path of its template.
struct SpeechBubblePrefab {
  std::string id;
  std::string prefab;
};
void from_json(const nlohmann::json& j, SpeechBubblePrefab& data);

// Bubbles over speaking characters, opened at the speaker's mouth and mirrored over the right
// half of its board so that they stay on screen.
class SpeechBubbleManager : public engine::Component, public SceneInstance<SpeechBubbleManager> {
 public:
  std::vector<SpeechBubblePrefab> speechBubblePrefabs;
  engine::InsertionOrderedMap<TemplatePtr> speechBubbleDict;

  // Nothing (null) over no speaker, the hero, a speaker that cannot speak, or an unknown id.
  engine::Object* DisplayBubble(const std::string& id, InGameEntity* speaker, engine::Color colour,
                                const std::optional<std::string>& sprite);
  engine::Object* DisplayBubbleEvenForHero(const std::string& id, InGameEntity* speaker, engine::Color colour,
                                           const std::optional<std::string>& sprite);
  // The bubble "ThinkBubble" over any speaker that can speak.
  engine::Object* DisplayThinkBubble(InGameEntity* speaker, engine::Color colour,
                                     const std::optional<std::string>& sprite,
                                     const std::optional<std::string>& topIcon);

  static void describeFields(engine::Fields<SpeechBubbleManager>& f) {
    f.add("speechBubblePrefabs", &SpeechBubbleManager::speechBubblePrefabs);
  }

 protected:
  void awake() override;
  void onDestroy() override { releaseInstance(this); }

 private:
  engine::Object* open(const std::string& id, InGameEntity& speaker, engine::Color colour);
};

}  // namespace world
