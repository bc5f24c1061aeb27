#include "loot/carriers/DefaultLootCarrier.h"

#include "loot/Loot.h"
#include "loot/LootManager.h"

namespace loot {

void DefaultLootCarrier::OnLoseLoot() {
  // No room (a limit of 0, or still full): equipping would only be thrown again.
  if (!CanPickLoot()) return;
  Loot* fallback = DefaultLoot();
  if (!fallback && LootManager::instance) fallback = LootManager::instance->NewLoot(BasicLootId());
  if (fallback) PickUpLoot(fallback);
}

}  // namespace loot
