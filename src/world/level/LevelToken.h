#pragma once
#include <string>

namespace world {

// What one token of a level's grid stands for: "" nothing, a token with "spawn_" a character,
// one with "loot_" a loot, any other the element of that template id.
struct LevelToken {
  enum class Kind { Empty, Character, Loot, Element };

  static constexpr const char* kSpawn = "spawn_";
  static constexpr const char* kLoot = "loot_";

  Kind kind = Kind::Empty;
  // The template id: the token with every "spawn_" (or "loot_") taken out.
  std::string id;

  static LevelToken Parse(const std::string& token);
};

}  // namespace world
