/*
 * Answers which sprite stands for a game id, from a dictionary that awake fills out of the
 * configured list.
 */
#include "world/registry/SpriteManager.h"

#include "engine/base/Log.h"
#include "world/registry/ConfiguredList.h"

namespace world {

void from_json(const nlohmann::json& j, SpriteData& data) {
  data.id = j.value("id", std::string());
  data.sprite = j.value("sprite", std::string());
}

void SpriteManager::awake() {
  claimInstance(this);
  fillFromConfiguredList(sprites, spritesDict, "SpriteManager", [](const SpriteData& d) { return d.sprite; });
}

std::optional<std::string> SpriteManager::Sprite(const std::string& id) const {
  // The lookup adds no entry for an unknown id, and the caller gets its own copy of the name.
  if (const std::string* sprite = spritesDict.find(id)) return *sprite;
  engine::Log::info("Pas de sprite " + id);
  return std::nullopt;
}

}  // namespace world
