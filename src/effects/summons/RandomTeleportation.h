#pragma once
#include "effects/core/Effect.h"

namespace effects {

// Puts its bearer (the owner, else its own entity) at once on a random square of its board
// where its whole footprint can stand; false when there is none.
class RandomTeleportation : public Effect {
 public:
  bool DefaultEffect(world::EventArgs* args) override;

  static void describeFields(engine::Fields<RandomTeleportation>& f) { Effect::describeFields(f); }
};

}  // namespace effects
