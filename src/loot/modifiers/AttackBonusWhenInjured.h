#pragma once
#include "engine/objects/ComponentRegistry.h"
#include "world/core/GameComponent.h"

namespace loot {

// A weapon that hits harder the more its wielder is hurt: each missing health point is one
// more damage.
class AttackBonusWhenInjured : public world::GameComponent {
 public:
  bool OnEvent(const std::string& eventId, world::EventArgs* args) override;
  std::string EffectDescription() override;

  static void describeFields(engine::Fields<AttackBonusWhenInjured>&) {}
};

}  // namespace loot
