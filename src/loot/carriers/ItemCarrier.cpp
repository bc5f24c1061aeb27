/*
 * Consumes a used item: a bubble over the holder shows its icon, its components hear "ItemUsed",
 * and it leaves the carrier.
 */
#include "loot/carriers/ItemCarrier.h"

#include "engine/objects/Object.h"
#include "loot/Loot.h"
#include "world/board/InGameEntity.h"
#include "world/registry/SpeechBubbleManager.h"

namespace loot {

void ItemCarrier::ItemUsed(Loot* item) {
  world::InGameEntity* holder = Holder();
  if (!item || !holder) return;
  if (auto* bubbles = world::SpeechBubbleManager::instance)
    bubbles->DisplayBubble("SpeakBubble", holder, {39 / 255.0f, 145 / 255.0f, 201 / 255.0f, 1}, item->Icon());
  if (world::InGameEntity* entity = item->Entity()) entity->FireEvent("ItemUsed");
  item->object()->destroy();
  // Detach rather than LoseLoot, which would keep an UNAVAILABLE item listed.
  Detach(item);
  holder->FireEvent("UpdateUI");
}

}  // namespace loot
