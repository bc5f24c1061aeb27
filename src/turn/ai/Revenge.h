#pragma once

namespace world {
class InGameEntity;
}

namespace turn {

// A computer character that survives a blow hunts whoever struck it, unless that one counts
// it as an ally.
void TargetAttacker(world::InGameEntity& damaged, world::InGameEntity& attacker);

}  // namespace turn
