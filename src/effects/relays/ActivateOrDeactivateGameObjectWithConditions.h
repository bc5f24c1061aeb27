#pragma once
#include <string>
#include <vector>

#include "effects/relays/SimpleConditionList.h"
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/ObjectRef.h"
#include "world/core/EventListenerGameComponent.h"

namespace effects {

// On its listed events, shows an object of its template while every condition holds for its
// own entity and hides it otherwise; a change from hidden to shown fires the follow-up event.
class ActivateOrDeactivateGameObjectWithConditions : public world::EventListenerGameComponent {
 public:
  engine::ObjectRef target;
  std::vector<SimpleConditionRef> simpleConditions;
  std::string eventAfterActivationId;

  bool ApplyEffect(const std::string& eventId, world::EventArgs* args) override;

  static void describeFields(engine::Fields<ActivateOrDeactivateGameObjectWithConditions>& f) {
    EventListenerGameComponent::describeFields(f);
    f.add("target", &ActivateOrDeactivateGameObjectWithConditions::target)
        .add("simpleConditions", &ActivateOrDeactivateGameObjectWithConditions::simpleConditions)
        .add("eventAfterActivationId", &ActivateOrDeactivateGameObjectWithConditions::eventAfterActivationId);
  }
};

}  // namespace effects
