#pragma once
#include "world/core/EventListenerGameComponent.h"

namespace loot {

// Pays the spell on its object from its owner's mana whenever a listened event comes.
class UseMana : public world::EventListenerGameComponent {
 public:
  bool ApplyEffect(const std::string& eventId, world::EventArgs* args) override;

  static void describeFields(engine::Fields<UseMana>& f) { EventListenerGameComponent::describeFields(f); }
};

}  // namespace loot
