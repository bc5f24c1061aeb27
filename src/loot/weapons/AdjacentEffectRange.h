#pragma once
#include "loot/weapons/EffectRange.h"

namespace loot {

// Reaches a target that covers a square next to the attacker's footprint.
class AdjacentEffectRange : public EffectRange {
 public:
  bool IsWithinRange(const world::InGameEntity* attacker, const world::InGameEntity* target) const override;
};

}  // namespace loot
