#pragma once
#include "engine/objects/ComponentRegistry.h"
#include "world/core/GameComponent.h"

namespace loot {

// Counts an opened green chest; it must come after the chest's drop in the template, so the
// run's first green chest still drops its weapon.
class DecreaseGreenChestRemaining : public world::GameComponent {
 public:
  bool OnEvent(const std::string& eventId, world::EventArgs* args) override;
  static void describeFields(engine::Fields<DecreaseGreenChestRemaining>&) {}
};

}  // namespace loot
