#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Vector.h"
#include "world/board/RarityLevel.h"

namespace world {
class InGameEntity;
class Square;
}  // namespace world

namespace effects {

// What the coin and loot effects share: their bubbles, where a loot rain lands and the bound on
// the draws that end only by success.
class EconomyRules {
 public:
  // A draw that ends only by success gives up after this many tries.
  static constexpr int kMaxTries = 1000;

  // The white speaking bubble over the entity, the hero included, with a sprite of the table.
  static void ShowBubble(world::InGameEntity* over, const std::optional<std::string>& sprite);
  // The same with a game sprite id ("Coin", "Happy") of the scene's sprite manager.
  static void ShowBubbleWithGameSprite(world::InGameEntity* over, const std::string& gameSpriteId);

  // One of the lootable squares of the entity's board, drawn uniformly; none off a board or
  // when every square is taken.
  static world::Square* RandomLootableSquare(const world::InGameEntity& around);
  // A rarity drawn from weights over COLLECTIBLE to FABLED (engine source).
  static world::RarityLevel DrawRarity(const std::vector<float>& weights);

  // Calls tryOnce until it succeeds, at most kMaxTries times; whether it did.
  static bool Retry(const std::function<bool()>& tryOnce);
};

}  // namespace effects
