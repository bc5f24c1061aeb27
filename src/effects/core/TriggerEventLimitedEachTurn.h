#pragma once
#include <string>

#include "world/core/EventListenerGameComponent.h"

namespace effects {

// Passes its triggering events on as `effectId` to the owner (or the object itself) at most
// `numTimesPerTurn` times between two "TurnStart" events, which it must listen to as well.
class TriggerEventLimitedEachTurn : public world::EventListenerGameComponent {
 public:
  std::string effectId;
  int numTimesPerTurn = 1;
  int numTrigger = 0;

  bool ApplyEffect(const std::string& eventId, world::EventArgs* args) override;

  static void describeFields(engine::Fields<TriggerEventLimitedEachTurn>& f) {
    EventListenerGameComponent::describeFields(f);
    f.add("effectId", &TriggerEventLimitedEachTurn::effectId)
        .add("numTimesPerTurn", &TriggerEventLimitedEachTurn::numTimesPerTurn);
  }
};

}  // namespace effects
