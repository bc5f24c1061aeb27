/*
 * Sorts a grid token into its kind by the marker found anywhere in it, and strips that marker to
 * get the id.
 */
#include "world/level/LevelToken.h"

#include <cstring>

namespace world {

namespace {

std::string without(std::string text, const char* marker) {
  const std::size_t length = std::strlen(marker);
  for (auto at = text.find(marker); at != std::string::npos; at = text.find(marker, at))
    text.erase(at, length);
  return text;
}

}  // namespace

LevelToken LevelToken::Parse(const std::string& token) {
  if (token.empty()) return {};
  // Tested before loot: "spawn_loot_x" is a character with the id "loot_x".
  if (token.find(kSpawn) != std::string::npos) return {Kind::Character, without(token, kSpawn)};
  if (token.find(kLoot) != std::string::npos) return {Kind::Loot, without(token, kLoot)};
  return {Kind::Element, token};
}

}  // namespace world
