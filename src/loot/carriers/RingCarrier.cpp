/*
 * Copies the accessory sprite of the first held ring onto the loot position's renderer, and leaves
 * the image as it is when any piece is missing.
 */
#include "loot/carriers/RingCarrier.h"

#include "engine/objects/Object.h"
#include "engine/drawing/SpriteRenderer.h"
#include "loot/Ring.h"

namespace loot {

void RingCarrier::OnLootPicked() {
  engine::Object* position = lootPosition.get();
  const auto held = Loots();
  if (!position || held.empty()) return;
  auto* ring = held.front()->getComponent<Ring>();
  auto* image = position->getComponent<engine::SpriteRenderer>();
  if (ring && image) image->sprite = ring->RingAccessory();
}

}  // namespace loot
