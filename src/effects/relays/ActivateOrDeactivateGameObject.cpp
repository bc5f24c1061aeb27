/*
 * Sets the target's active state from a configured flag, and answers the event only when
 * RelayTarget yields a target.
 */
#include "effects/relays/ActivateOrDeactivateGameObject.h"

#include "effects/relays/RelayTarget.h"

namespace effects {

bool ActivateOrDeactivateGameObject::ApplyEffect(const std::string& eventId, world::EventArgs*) {
  engine::Object* shown = RelayTarget::Required(*this, target, eventId);
  if (!shown) return false;
  shown->setActive(activateOrDeactivate);
  return true;
}

}  // namespace effects
