#pragma once
#include "world/core/GameComponent.h"

namespace loot {

// While it is on a character or on a loot he carries, hearts do not heal him.
class DeactivateHeart : public world::GameComponent {
 public:
  bool OnEvent(const std::string& eventId, world::EventArgs*) override { return eventId == "DeactivateHeart"; }
  std::string EffectDescription() override;
};

}  // namespace loot
