#pragma once
#include "world/core/EventListenerGameComponent.h"

namespace effects {

// Adds `discoveryPoints` to the discovery score of whoever its listed event names first (the
// hero counts them; anyone else ignores them). Never answers.
class AddDiscoveryPoints : public world::EventListenerGameComponent {
 public:
  int discoveryPoints = 1;

  bool ApplyEffect(const std::string& eventId, world::EventArgs* args) override;

  static void describeFields(engine::Fields<AddDiscoveryPoints>& f) {
    EventListenerGameComponent::describeFields(f);
    f.add("discoveryPoints", &AddDiscoveryPoints::discoveryPoints);
  }
};

}  // namespace effects
