#pragma once
#include "world/core/GameComponent.h"

namespace world {

class GridWorld;

// A rule a level template runs once its stage is built (the portal roads).
class LevelSpecialScript : public GameComponent {
 public:
  bool OnEvent(const std::string&, EventArgs*) override { return false; }
  virtual void Execute(GridWorld& gridWorld) = 0;
};

}  // namespace world
