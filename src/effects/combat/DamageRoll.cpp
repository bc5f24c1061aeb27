/*
 * Turns a damage range into one blow: draws an amount, sends it to the target and returns it.
 */
#include "effects/combat/DamageRoll.h"

#include <algorithm>

#include "engine/time/Random.h"
#include "world/board/InGameEntity.h"
#include "world/health/DamageObject.h"

namespace effects {

int DamageRoll::Strike(world::InGameEntity* attacker, world::InGameEntity* target, world::InGameEntity* weapon) const {
  // The upper bound is left out of the draw, hence the + 1: 2 and 4 give range(2, 5), so 2, 3 or
  // 4. A max below min counts as min.
  int amount = engine::Random::shared().range(min, std::max(min, max) + 1);
  world::DamageObject::Create(attacker, amount, types, weapon)->ApplyDamage(target);
  return amount;
}

}  // namespace effects
