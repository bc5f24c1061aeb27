#pragma once
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/objects/Component.h"
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/InsertionOrderedMap.h"
#include "world/registry/SceneInstance.h"

namespace world {

// One entry of the scene's sprite list: a game id and the sprite of the sprite table it shows.
struct SpriteData {
  std::string id;
  std::string sprite;
};
void from_json(const nlohmann::json& j, SpriteData& data);

// Sprites by game id (state icons, bubble icons, killer pictures).
class SpriteManager : public engine::Component, public SceneInstance<SpriteManager> {
 public:
  std::vector<SpriteData> sprites;
  engine::InsertionOrderedMap<std::string> spritesDict;

  // The sprite, or none (logged as information) for an id it does not hold.
  std::optional<std::string> Sprite(const std::string& id) const;

  static void describeFields(engine::Fields<SpriteManager>& f) { f.add("sprites", &SpriteManager::sprites); }

 protected:
  void awake() override;
  void onDestroy() override { releaseInstance(this); }
};

}  // namespace world
