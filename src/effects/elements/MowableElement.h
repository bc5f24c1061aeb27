#pragma once
#include "world/core/GameComponent.h"

namespace effects {

// Marks an element a mowing tool removes (tall grass); it answers nothing itself.
class MowableElement : public world::GameComponent {
 public:
  bool OnEvent(const std::string&, world::EventArgs*) override { return false; }
};

}  // namespace effects
