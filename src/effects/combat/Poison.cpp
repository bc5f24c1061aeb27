/*
 * Passes a projectile's hit on to PoisonState and answers true only when that gave back a state.
 */
#include "effects/combat/Poison.h"

#include "effects/core/EffectRules.h"
#include "effects/states/PoisonState.h"
#include "world/board/InGameEntity.h"

namespace effects {

bool Poison::ProjectileDamage(world::InGameEntity*, world::InGameEntity* target, world::InstanceIdArg sender) {
  // Other copies of this effect may hear the same hit; without this test they would poison the
  // target too.
  if (!EffectRules::IsOwnInstance(*object(), sender)) return false;
  return PoisonState::PoisonOnce(target) != nullptr;
}

const EffectHandlers& Poison::Handlers() const {
  static const EffectHandlers handlers(Effect::Handlers(),
                                       {{"ProjectileDamage", EffectHandlers::of(&Poison::ProjectileDamage)}});
  return handlers;
}

}  // namespace effects
