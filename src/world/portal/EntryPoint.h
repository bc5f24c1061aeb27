#pragma once
#include "world/core/GameComponent.h"

namespace world {

// Marks the element of a parallel world where visitors arrive: they appear on the square
// below it. It answers no event.
class EntryPoint : public GameComponent {
 public:
  bool OnEvent(const std::string&, EventArgs*) override { return false; }
};

}  // namespace world
