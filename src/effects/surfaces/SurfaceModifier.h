#pragma once
#include <string>

#include "effects/core/Effect.h"

namespace effects {

// Leaves a surface on each square of its object (a slime's puddle where it died).
class SurfaceModifier : public Effect {
 public:
  std::string surfaceId;

  // "Death" and any other listed event; never answers.
  bool DefaultEffect(world::EventArgs* args) override;

  static void describeFields(engine::Fields<SurfaceModifier>& f) {
    Effect::describeFields(f);
    f.add("surfaceId", &SurfaceModifier::surfaceId);
  }
};

}  // namespace effects
