/*
 * Stateless helpers behind the coin and loot effects, which reach the scene through its manager
 * singletons. A missing manager, board or free square ends in no bubble or a null square, so
 * callers must test the square they get.
 */
#include "effects/economy/EconomyRules.h"

#include "engine/time/Random.h"
#include "world/RandomHelper.h"
#include "world/board/GridWorld.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"
#include "world/registry/SpeechBubbleManager.h"
#include "world/registry/SpriteManager.h"

namespace effects {

void EconomyRules::ShowBubble(world::InGameEntity* over, const std::optional<std::string>& sprite) {
  if (auto* bubbles = world::SpeechBubbleManager::instance; bubbles && over)
    bubbles->DisplayBubbleEvenForHero("SpeakBubble", over, engine::Color{1, 1, 1, 1}, sprite);
}

void EconomyRules::ShowBubbleWithGameSprite(world::InGameEntity* over, const std::string& gameSpriteId) {
  auto* sprites = world::SpriteManager::instance;
  // Without a sprite manager the bubble is still requested, only with no sprite.
  ShowBubble(over, sprites ? sprites->Sprite(gameSpriteId) : std::nullopt);
}

world::Square* EconomyRules::RandomLootableSquare(const world::InGameEntity& around) {
  world::Square* square = around.CurrentSquare();
  world::GridWorld* board = square ? square->Grid() : nullptr;
  if (!board) return nullptr;
  const std::vector<world::Square*> lootable = board->LootableSquares();
  if (lootable.empty()) return nullptr;
  // The list's size is the upper bound, so the index relies on range leaving that bound out: 4
  // squares must give 0 to 3.
  return lootable[static_cast<std::size_t>(engine::Random::shared().range(0, static_cast<int>(lootable.size())))];
}

// The chosen position is cast straight to the enum, so weights must follow the order of its
// values.
world::RarityLevel EconomyRules::DrawRarity(const std::vector<float>& weights) {
  return static_cast<world::RarityLevel>(world::RandomHelper::Choose(weights));
}

bool EconomyRules::Retry(const std::function<bool()>& tryOnce) {
  for (int attempt = 0; attempt < kMaxTries; ++attempt)
    if (tryOnce()) return true;
  return false;
}

}  // namespace effects
