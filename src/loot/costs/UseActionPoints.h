#pragma once
#include "world/core/EventListenerGameComponent.h"

namespace loot {

// Charges the hero action points when a listened event comes: for a confirmed selection only
// when it was this object's selector that was confirmed. Other characters are never charged.
class UseActionPoints : public world::EventListenerGameComponent {
 public:
  int actionPointsUsed = 1;

  bool ApplyEffect(const std::string& eventId, world::EventArgs* args) override;

  static void describeFields(engine::Fields<UseActionPoints>& f) {
    EventListenerGameComponent::describeFields(f);
    f.add("actionPointsUsed", &UseActionPoints::actionPointsUsed);
  }
};

}  // namespace loot
