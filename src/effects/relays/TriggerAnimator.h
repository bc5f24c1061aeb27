#pragma once
#include <string>

#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/ObjectRef.h"
#include "world/core/EventListenerGameComponent.h"

namespace effects {

// Sets a trigger of an animator of its template on its listed events.
class TriggerAnimator : public world::EventListenerGameComponent {
 public:
  // The object whose animator plays.
  engine::ObjectRef animator;
  std::string animatorTriggerParameter;

  bool ApplyEffect(const std::string& eventId, world::EventArgs* args) override;

  static void describeFields(engine::Fields<TriggerAnimator>& f) {
    EventListenerGameComponent::describeFields(f);
    f.add("animator", &TriggerAnimator::animator).add("animatorTriggerParameter", &TriggerAnimator::animatorTriggerParameter);
  }
};

}  // namespace effects
