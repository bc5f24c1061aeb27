#pragma once
#include "world/board/BoardRoles.h"
#include "world/core/GameComponent.h"

namespace effects {

// Its object fills the depositable slot of its squares (something set down, as a bomb).
class Depositable : public world::GameComponent, public world::DepositableRole {
 public:
  bool OnEvent(const std::string&, world::EventArgs*) override { return false; }
};

}  // namespace effects
