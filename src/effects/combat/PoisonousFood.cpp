/*
 * Tries to poison the owner first; the item and the spell are settled only after that worked.
 */
#include "effects/combat/PoisonousFood.h"

#include "effects/core/EffectRules.h"
#include "effects/states/PoisonState.h"

namespace effects {

bool PoisonousFood::DefaultEffect(world::EventArgs*) {
  if (!PoisonState::PoisonOnce(EffectRules::Owner(*object()))) return false;
  CheckItem();
  CheckSpell();
  return true;
}

}  // namespace effects
