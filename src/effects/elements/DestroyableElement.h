#pragma once
#include "world/core/GameComponent.h"

namespace effects {

// Lets "Destroy" take the element off its board, once: a second "Destroy" in the same step
// (two fires, a fire and the storm) finds it already going.
class DestroyableElement : public world::GameComponent {
 public:
  bool OnEvent(const std::string& eventId, world::EventArgs* args) override;

 private:
  bool beingDestroyed_ = false;
};

}  // namespace effects
