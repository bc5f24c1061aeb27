#pragma once
#include "world/core/GameComponent.h"

namespace world {

// Shows the portrait of a character of the registry (a trophy, a picture), drawn from the
// level seed when the object is created.
class HeadSprite : public GameComponent {
 public:
  bool OnEvent(const std::string&, EventArgs*) override { return false; }

 protected:
  void awake() override;
};

}  // namespace world
