#pragma once
#include <string>

namespace world {
class InGameEntity;
}

namespace effects {

// One damage roll: an amount drawn from min to max (both included) sent as a blow of the types
// from the attacker, with the weapon's entity, to the target.
struct DamageRoll {
  int min = 1;
  int max = 1;
  std::string types = "Physical";

  // The amount dealt before the pipeline changed it.
  int Strike(world::InGameEntity* attacker, world::InGameEntity* target, world::InGameEntity* weapon) const;
};

}  // namespace effects
