#pragma once
#include "effects/core/Effect.h"

namespace effects {

// Shakes the main camera once on each of its listed events; never answers them.
class CameraShaker : public Effect {
 public:
  bool DefaultEffect(world::EventArgs* args) override;

  static void describeFields(engine::Fields<CameraShaker>& f) { Effect::describeFields(f); }
};

}  // namespace effects
