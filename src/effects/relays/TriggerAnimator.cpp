#include "effects/relays/TriggerAnimator.h"

#include "effects/relays/RelayTarget.h"
#include "engine/base/Log.h"
#include "engine/drawing/Animator.h"

namespace effects {

bool TriggerAnimator::ApplyEffect(const std::string& eventId, world::EventArgs*) {
  engine::Object* animated = RelayTarget::Required(*this, animator, eventId);
  if (!animated) return false;
  if (auto* playing = animated->getComponent<engine::Animator>())
    playing->setTrigger(animatorTriggerParameter);
  else
    engine::Log::error("TriggerAnimator on " + object()->name + ": \"" + animated->name + "\" has no animator");
  return false;
}

}  // namespace effects
