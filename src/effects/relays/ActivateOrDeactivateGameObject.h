#pragma once
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/ObjectRef.h"
#include "world/core/EventListenerGameComponent.h"

namespace effects {

// Shows or hides an object of its template on its listed events.
class ActivateOrDeactivateGameObject : public world::EventListenerGameComponent {
 public:
  engine::ObjectRef target;
  bool activateOrDeactivate = false;

  bool ApplyEffect(const std::string& eventId, world::EventArgs* args) override;

  static void describeFields(engine::Fields<ActivateOrDeactivateGameObject>& f) {
    EventListenerGameComponent::describeFields(f);
    f.add("target", &ActivateOrDeactivateGameObject::target)
        .add("activateOrDeactivate", &ActivateOrDeactivateGameObject::activateOrDeactivate);
  }
};

}  // namespace effects
