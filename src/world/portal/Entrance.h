#pragma once
#include "world/core/GameComponent.h"

namespace world {

// On a portal: an actor interacting from below the portal (or from its own squares) asks to
// enter it ("EnterPortal").
class Entrance : public GameComponent {
 public:
  bool OnEvent(const std::string& eventId, EventArgs* args) override;
};

}  // namespace world
