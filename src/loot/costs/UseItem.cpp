/*
 * Hands this object's item to its owner's ItemCarrier, doing nothing when item, owner or carrier
 * is absent.
 */
#include "loot/costs/UseItem.h"

#include "engine/objects/Object.h"
#include "loot/Item.h"
#include "loot/carriers/ItemCarrier.h"

namespace loot {

bool UseItem::ApplyEffect(const std::string&, world::EventArgs* args) {
  // Without arguments there is no id to match, so nothing is consumed.
  if (!args || args->instanceId(0) != object()->instanceId()) return false;
  auto* item = object()->getComponent<Item>();
  world::InGameEntity* owner = item ? item->Owner() : nullptr;
  auto* carrier = owner ? owner->object()->getComponent<ItemCarrier>() : nullptr;
  if (carrier) carrier->ItemUsed(item);
  return false;
}

}  // namespace loot
