#pragma once
#include "engine/objects/Component.h"

namespace world {
class InGameEntity;
}

namespace loot {

// How far a weapon reaches: a weapon may strike a target when one of its ranges accepts it.
// A plain component: it answers no event.
class EffectRange : public engine::Component {
 public:
  virtual bool IsWithinRange(const world::InGameEntity* attacker, const world::InGameEntity* target) const = 0;
};

}  // namespace loot
