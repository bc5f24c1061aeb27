#pragma once
#include "effects/elements/ElementRules.h"
#include "world/board/BoardRoles.h"
#include "world/core/GameComponent.h"

namespace effects {

// An element a cutting tool can fell (a tree): a touch asks the actor to cut it.
class CuttableElement : public world::GameComponent, public world::CuttableRole {
 public:
  bool OnEvent(const std::string& eventId, world::EventArgs* args) override {
    return eventId == "Interaction" && ElementRules::AskActor(*this, "CutElement", args);
  }
};

}  // namespace effects
