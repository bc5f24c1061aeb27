/*
 * Parses the sprite table and answers lookups by id. shared() fills its table from the content
 * folder on first use, and load() replaces whatever was there. readSprite() rejects an entry by
 * throwing a JSON exception, which load() catches inside its loop so that the remaining entries
 * still load.
 */
#include "engine/drawing/SpriteTable.h"

#include <nlohmann/json.hpp>

#include "engine/objects/ContentFolder.h"
#include "engine/objects/FieldCodecs.h"
#include "engine/base/Log.h"

namespace engine {

namespace {

constexpr const char* kTablePath = "sprites.json";

SpriteDef readSprite(const nlohmann::json& entry) {
  if (!entry.is_object()) throw nlohmann::json::type_error::create(302, "a sprite is an object with a \"glyph\"", &entry);
  SpriteDef sprite;
  sprite.glyph = entry.at("glyph").get<std::string>();
  if (sprite.glyph.empty()) throw nlohmann::json::type_error::create(302, "the glyph is empty", &entry);
  if (entry.contains("tint")) sprite.tint = entry.at("tint").get<Color>();
  sprite.flipX = entry.value("flip", false);
  // The value of "flip" is the fallback here, so "flipX" wins when both are given: "flip" true
  // with "flipX" false is not mirrored.
  sprite.flipX = entry.value("flipX", sprite.flipX);
  sprite.flipY = entry.value("flipY", false);
  sprite.scale = entry.value("scale", 1.0f);
  if (!(sprite.scale > 0)) throw nlohmann::json::type_error::create(302, "the scale must be above 0", &entry);
  return sprite;
}

}  // namespace

SpriteTable& SpriteTable::shared() {
  static SpriteTable table = [] {
    SpriteTable t;
    t.reloadFromContent();
    return t;
  }();
  return table;
}

void SpriteTable::reloadFromContent() {
  auto text = ContentFolder::readText(kTablePath);
  if (!text) {
    sprites_.clear();
    reportedMissing_.clear();
    return;
  }
  load(*text, kTablePath);
}

void SpriteTable::load(const std::string& text, const std::string& source) {
  sprites_.clear();
  reportedMissing_.clear();
  // With exceptions turned off, malformed text parses to a discarded value, which is not an object
  // and so ends in the error below with the table left empty.
  nlohmann::json root = nlohmann::json::parse(text, nullptr, false);
  if (!root.is_object()) {
    Log::error(source + ": the sprite table is not a JSON object");
    return;
  }
  for (const auto& [id, entry] : root.items()) {
    try {
      sprites_[id] = readSprite(entry);
    } catch (const nlohmann::json::exception& e) {
      Log::error(source + ": sprite \"" + id + "\" left out: " + e.what());
    }
  }
}

// The pointer leads into the map, so it must not be kept across load() or reloadFromContent(),
// which clear it.
const SpriteDef* SpriteTable::find(const std::string& id) const {
  auto it = sprites_.find(id);
  if (it != sprites_.end()) return &it->second;
  if (reportedMissing_.insert(id).second) Log::error("No sprite \"" + id + "\" in the sprite table");
  return nullptr;
}

}  // namespace engine
