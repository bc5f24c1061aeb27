/*
 * Launches several loots from the dropper towards free squares of its grid, each with a trail.
 * DropSeveral gets the two bounds and a callback that tries one drop and tells whether it was
 * launched.
 */
#include "loot/droppers/SpecificMultiLootDropper.h"

#include "loot/LootManager.h"
#include "loot/droppers/DropHelper.h"
#include "world/board/GridWorld.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"

namespace loot {

bool SpecificMultiLootDropper::ApplyEffect(const std::string&, world::EventArgs*) {
  return DropHelper::DropSeveral(numLootsMin, numLootsMax, [this] { return DropOne(); });
}

bool SpecificMultiLootDropper::DropOne() {
  world::InGameEntity* dropper = DropHelper::Dropper(*this);
  world::Square* at = dropper ? dropper->CurrentSquare() : nullptr;
  if (!at || !at->Grid() || !LootManager::instance) return false;
  // Free squares are read again for each drop. A null target ends the attempt before an id is
  // drawn.
  world::Square* target = DropHelper::NewTarget(dropper, at->Grid()->FreeSquares(), lootTargets);
  if (!target) return false;
  const std::string id = DropHelper::DrawOne(lootIds);
  LootManager::instance->DropLootWithTrail(DropHelper::LaunchPosition(dropper), target, id, LootManager::kRarityStars);
  return true;
}

}  // namespace loot
