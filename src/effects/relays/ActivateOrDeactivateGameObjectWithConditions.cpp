/*
 * Re-evaluates the conditions on each listed event and sets the target's visibility to match.
 */
#include "effects/relays/ActivateOrDeactivateGameObjectWithConditions.h"

#include "effects/relays/RelayTarget.h"
#include "world/board/InGameEntity.h"

namespace effects {

bool ActivateOrDeactivateGameObjectWithConditions::ApplyEffect(const std::string& eventId, world::EventArgs*) {
  engine::Object* shown = RelayTarget::Required(*this, target, eventId);
  if (!shown) return false;
  // Read before setActive, or the change could not be detected. As it covers the parents too, a
  // target under a hidden parent fires no follow-up event.
  const bool wasShown = shown->activeInHierarchy();
  auto* self = object()->getComponent<world::InGameEntity>();
  shown->setActive(AllValid(simpleConditions, self));
  if (shown->activeInHierarchy() && !wasShown && !eventAfterActivationId.empty())
    if (world::Entity* own = entity()) own->FireEvent(eventAfterActivationId);
  return true;
}

}  // namespace effects
