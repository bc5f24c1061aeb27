#pragma once
#include "effects/core/Effect.h"

namespace effects {

// Food that poisons whoever eats it: its owner, unless already poisoned. Used up only then.
class PoisonousFood : public Effect {
 public:
  bool DefaultEffect(world::EventArgs* args) override;
};

}  // namespace effects
