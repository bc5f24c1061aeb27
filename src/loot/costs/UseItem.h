#pragma once
#include "world/core/EventListenerGameComponent.h"

namespace loot {

// Consumes the item on its object when a listened event carries this object's instance id
// first (the last flight of a shot from the item has landed).
class UseItem : public world::EventListenerGameComponent {
 public:
  bool ApplyEffect(const std::string& eventId, world::EventArgs* args) override;

  static void describeFields(engine::Fields<UseItem>& f) { EventListenerGameComponent::describeFields(f); }
};

}  // namespace loot
