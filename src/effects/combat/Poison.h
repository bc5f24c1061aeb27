#pragma once
#include "effects/core/Effect.h"

namespace world {
class InGameEntity;
}

namespace effects {

// Poisons whoever the projectile sent by its own object hits, unless already poisoned.
class Poison : public Effect {
 public:
  bool ProjectileDamage(world::InGameEntity* attacker, world::InGameEntity* target, world::InstanceIdArg sender);

 protected:
  const EffectHandlers& Handlers() const override;
};

}  // namespace effects
