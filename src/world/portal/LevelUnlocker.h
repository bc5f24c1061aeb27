#pragma once
#include "world/core/EventListenerGameComponent.h"

namespace world {

// Unlocks a locked stage (a boss or award stage) when one of its events arrives.
class LevelUnlocker : public EventListenerGameComponent {
 public:
  bool ApplyEffect(const std::string& eventId, EventArgs* args) override;

  static void describeFields(engine::Fields<LevelUnlocker>& f) { EventListenerGameComponent::describeFields(f); }
};

}  // namespace world
