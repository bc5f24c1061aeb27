/*
 * Makes a drawn number of separate attempts for each listened event, and reports whether at least
 * one loot was launched. Each attempt draws its own rarity, target and launch point, while
 * lootTargets is shared by all attempts and later events.
 */
#include "loot/droppers/RandomMultiLootDropper.h"

#include "loot/LootManager.h"
#include "loot/RuneData.h"
#include "loot/droppers/DropHelper.h"
#include "world/RandomHelper.h"
#include "world/board/GridWorld.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"

namespace loot {

bool RandomMultiLootDropper::ApplyEffect(const std::string&, world::EventArgs*) {
  return DropHelper::DropSeveral(numLootsMin, numLootsMax, [this] { return DropOne(); });
}

bool RandomMultiLootDropper::DropOne() {
  const auto rarity = world::RandomHelper::LootRarity(Weights());
  // An attempt that draws nothing still counts towards the number: three attempts with one such
  // draw launch at most two loots.
  if (!rarity) return false;
  world::InGameEntity* dropper = DropHelper::Dropper(*this);
  world::Square* at = dropper ? dropper->CurrentSquare() : nullptr;
  LootManager* manager = LootManager::instance;
  if (!at || !at->Grid() || !manager) return false;
  // The target is reserved before the rune check, so runes use up squares as loots do.
  world::Square* target = DropHelper::NewTarget(dropper, at->Grid()->LootableSquares(), lootTargets);
  if (!target) return false;
  if (RuneData::SpawnRune()) {
    manager->DropLootWithTrail(DropHelper::LaunchPosition(dropper), target, LootManager::kRuneId, DropHelper::kRuneStars);
    return true;
  }
  const std::string environment = DropHelper::DropEnvironment(DropHelper::kMultiDropEnvironment);
  manager->DropLootWithTrail(DropHelper::LaunchPosition(dropper), target, *rarity, environment);
  return true;
}

}  // namespace loot
