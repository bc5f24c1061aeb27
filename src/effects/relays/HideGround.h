#pragma once
#include "engine/objects/ComponentRegistry.h"
#include "world/core/GameComponent.h"

namespace effects {

// Once placed, the ground under its whole footprint is hidden (an object that is its own floor).
class HideGround : public world::GameComponent {
 public:
  bool OnEvent(const std::string& eventId, world::EventArgs* args) override;

  static void describeFields(engine::Fields<HideGround>&) {}
};

}  // namespace effects
