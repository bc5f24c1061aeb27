#pragma once
#include "effects/elements/ElementRules.h"
#include "world/core/GameComponent.h"

namespace effects {

// An element a crushing tool can destroy (a rock): a touch asks the actor to crush it.
class CrushableElement : public world::GameComponent {
 public:
  bool OnEvent(const std::string& eventId, world::EventArgs* args) override {
    return eventId == "Interaction" && ElementRules::AskActor(*this, "CrushElement", args);
  }
};

}  // namespace effects
