/*
 * Handles a purchase from the touch to the loot on the ground. Sell checks the purse, moves the
 * coin by events, then rolls for a drop; DropOne finds a square for each loot and ProductId
 * decides what lands there. Fixed products take precedence over a typed draw, and a typed draw
 * over a fully random one. The loot manager is checked in DropOne alone, so ProductId and TypedId
 * must be reached through it.
 */
#include "effects/economy/Merchant.h"

#include "effects/core/EffectRules.h"
#include "effects/economy/EconomyRules.h"
#include "engine/base/TextCase.h"
#include "loot/LootManager.h"
#include "loot/droppers/DropHelper.h"
#include "services/Lang.h"
#include "turn/characters/Character.h"
#include "world/board/InGameEntity.h"
#include "world/board/SquareHelper.h"
#include "world/registry/AnimatedPrefabManager.h"

namespace effects {

// Returns true once the coin is paid, even if no loot falls: the buyer pays for a chance, not for
// goods.
bool Merchant::Sell(world::InGameEntity* buyer) {
  auto* purse = buyer ? buyer->object()->getComponent<turn::Character>() : nullptr;
  world::InGameEntity* merchant = EffectRules::OwnerOrSelf(*object());
  if (!purse || purse->Coins() <= 0 || !merchant) return false;
  buyer->FireEvent("AttackMovement", world::EventArgs(buyer, merchant));
  PlayBuyAnimation(*buyer, *merchant);
  buyer->FireEvent("LoseCoins", world::EventArgs(1));
  merchant->FireEvent("GainCoins", world::EventArgs(1));
  // The chance is rolled once for the whole sale, and a failed roll skips DropSeveral altogether.
  // At 34, about one sale in three goes on to drop loot.
  const bool dropped = EffectRules::Chance(chanceToDrop) &&
                       loot::DropHelper::DropSeveral(numLootsMin, numLootsMax, [&] { return DropOne(*merchant); });
  if (dropped) merchant->FireEvent("MerchantDropLoot");
  EconomyRules::ShowBubbleWithGameSprite(merchant, dropped ? "Happy" : "Coin");
  return true;
}

void Merchant::PlayBuyAnimation(world::InGameEntity& buyer, const world::InGameEntity& merchant) {
  auto* animations = world::AnimatedPrefabManager::instance;
  if (!animations) return;
  // Right is the starting value, so it also covers every direction the switch doesn't name.
  const char* id = "BuyAnimationRight";
  switch (world::SquareHelper::WhereIs(buyer.CurrentSquare(), merchant.CurrentSquare())) {
    case world::Direction::NORTH: id = "BuyAnimationTop"; break;
    case world::Direction::SOUTH: id = "BuyAnimationBottom"; break;
    case world::Direction::WEST: id = "BuyAnimationLeft"; break;
    default: break;
  }
  animations->PlayAnimation(id, buyer.object()->worldPosition(), buyer.CurrentSquare());
}

bool Merchant::DropOne(world::InGameEntity& merchant) const {
  auto* manager = loot::LootManager::instance;
  world::Square* square = EconomyRules::RandomLootableSquare(merchant);
  // This check must stay ahead of ProductId, which dereferences the manager without testing it.
  if (!manager || !square) return false;
  const std::string id = ProductId();
  return !id.empty() && manager->DropLootWithTrail(merchant.object()->worldPosition(), square, id, color);
}

std::string Merchant::ProductId() const {
  if (!products.empty()) return loot::DropHelper::DrawOne(products);
  const world::RarityLevel rarity = EconomyRules::DrawRarity(kRarityWeights);
  if (lootType.empty()) return loot::LootManager::instance->RandomLootId(rarity, nullptr);
  return TypedId(rarity);
}

// Draws ids of the type until one fits the rarity limit, then relaxes the limit. Draws 1 to 300
// need a rarity of at most atMost; draws 301 to 1000 take any but UNAVAILABLE and RUNIC. After
// that the result is empty and DropOne reports failure.
std::string Merchant::TypedId(world::RarityLevel atMost) const {
  const auto& manager = *loot::LootManager::instance;
  const std::string type = engine::lowerCaseAscii(lootType);
  std::string id;
  int draws = 0;
  // Without an available loot of the type, the draws would never end.
  const bool found = EconomyRules::Retry([&] {
    id = manager.RandomLootIdByType(type, nullptr);
    // The counter rises before the id is examined, so empty ids and ids without a template rarity
    // count as draws too.
    const bool anyRarity = ++draws > kAnyRarityAfter;
    const auto rarity = id.empty() ? std::nullopt : manager.TemplateRarity(id);
    if (!rarity) return false;
    if (anyRarity) return *rarity != world::RarityLevel::UNAVAILABLE && *rarity != world::RarityLevel::RUNIC;
    return *rarity <= atMost;
  });
  // The last draw may have left a rejected id behind, so it is returned only on success.
  return found ? id : std::string();
}

std::string Merchant::EffectDescription() { return services::Lang::Str("merchant_effect"); }

const EffectHandlers& Merchant::Handlers() const {
  static const EffectHandlers handlers(Effect::Handlers(),
                                       {{"Interaction", EffectHandlers::of(&Merchant::Sell)},
                                        {"OnInteraction", EffectHandlers::of(&Merchant::Sell)}});
  return handlers;
}

}  // namespace effects
