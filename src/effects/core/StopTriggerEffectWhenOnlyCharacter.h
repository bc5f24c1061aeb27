#pragma once
#include "world/core/EventListenerGameComponent.h"

namespace effects {

// Answers "ContinueTriggerEffect" while some other character shares the board, so an effect
// repeated for each coin stops once its bearer is alone.
class StopTriggerEffectWhenOnlyCharacter : public world::EventListenerGameComponent {
 public:
  bool ApplyEffect(const std::string& eventId, world::EventArgs* args) override;

  static void describeFields(engine::Fields<StopTriggerEffectWhenOnlyCharacter>& f) {
    EventListenerGameComponent::describeFields(f);
  }
};

}  // namespace effects
