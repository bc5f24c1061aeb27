#pragma once
#include "world/core/EventListenerGameComponent.h"

namespace effects {

// Removes the surface under its object on its listed events.
class CleanSurface : public world::EventListenerGameComponent {
 public:
  bool ApplyEffect(const std::string& eventId, world::EventArgs* args) override;

  static void describeFields(engine::Fields<CleanSurface>& f) { EventListenerGameComponent::describeFields(f); }
};

}  // namespace effects
