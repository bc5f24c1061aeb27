#pragma once
#include "world/board/BoardRoles.h"
#include "world/core/GameComponent.h"

namespace world {

// Marks an element that the alterations of stage generation and the board repair never remove.
class UnalterableElement : public GameComponent, public UnalterableRole {
 public:
  bool OnEvent(const std::string&, EventArgs*) override { return false; }
};

}  // namespace world
