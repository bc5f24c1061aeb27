/*
 * On "Spawn", overwrites the sprite's sorting order once; an object without a sprite is left
 * alone, and the event stays unanswered.
 */
#include "effects/relays/FixedSortingOrder.h"

#include "engine/drawing/SpriteRenderer.h"
#include "engine/objects/Object.h"

namespace effects {

bool FixedSortingOrder::OnEvent(const std::string& eventId, world::EventArgs*) {
  if (eventId != "Spawn") return false;
  if (auto* sprite = object()->getComponent<engine::SpriteRenderer>()) sprite->sortingOrder = sortingOrderValue;
  return false;
}

}  // namespace effects
