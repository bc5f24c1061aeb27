#pragma once
#include "world/board/BoardRoles.h"
#include "world/core/GameComponent.h"

namespace world {

// Marks an element that drops into place with a bounce when the board puts it down.
class BounceWhenSpawned : public GameComponent, public BounceRole {
 public:
  bool OnEvent(const std::string&, EventArgs*) override { return false; }
};

}  // namespace world
