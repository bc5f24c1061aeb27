#pragma once
#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/base/Vector.h"

namespace engine {

// A sprite is a colour emoji glyph, optionally tinted, mirrored and scaled.
struct SpriteDef {
  std::string glyph;  // UTF-8, one emoji (with its variation selector or joiners)
  std::optional<Color> tint;
  bool flipX = false;
  bool flipY = false;
  float scale = 1;
};

// The sprite table, content/sprites.json: sprite id to its glyph.
//   { "forest_PineTree": { "glyph": "🌲" },
//     "base_GreenChest": { "glyph": "🧰", "tint": "#46c846", "flip": true, "scale": 0.8 } }
// "flip" is "flipX"; "flipY" mirrors upside down. An entry without a glyph, or with a value of
// the wrong type, is logged and left out; the others load.
class SpriteTable {
 public:
  // The game's table, read from the content pack on first use.
  static SpriteTable& shared();

  // Replaces the table with the text's entries.
  void load(const std::string& text, const std::string& source);
  // Reads content/sprites.json again.
  void reloadFromContent();

  // The sprite, or null with an error logged once per id.
  const SpriteDef* find(const std::string& id) const;
  bool contains(const std::string& id) const { return sprites_.count(id) > 0; }
  std::size_t size() const { return sprites_.size(); }

 private:
  std::map<std::string, SpriteDef> sprites_;
  mutable std::set<std::string> reportedMissing_;
};

}  // namespace engine
