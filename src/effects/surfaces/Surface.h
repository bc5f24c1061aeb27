#pragma once
#include "world/board/BoardRoles.h"
#include "world/core/GameComponent.h"

namespace effects {

// Its object covers the surface slot of its squares (grass, a puddle, a trap).
class Surface : public world::GameComponent, public world::SurfaceRole {
 public:
  bool OnEvent(const std::string&, world::EventArgs*) override { return false; }
};

}  // namespace effects
