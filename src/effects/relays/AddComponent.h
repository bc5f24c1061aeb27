#pragma once
#include <string>

#include "engine/objects/ComponentRegistry.h"
#include "world/core/EventListenerGameComponent.h"

namespace effects {

// Adds to its object a new component of the registered class it names, on its listed events.
// A name outside the registry is a content error and adds nothing.
class AddComponent : public world::EventListenerGameComponent {
 public:
  std::string component;

  bool ApplyEffect(const std::string& eventId, world::EventArgs* args) override;

  static void describeFields(engine::Fields<AddComponent>& f) {
    EventListenerGameComponent::describeFields(f);
    f.add("component", &AddComponent::component);
  }
};

}  // namespace effects
