#pragma once
#include "effects/core/Effect.h"

namespace turn {
class WeightedActionList;
}
namespace world {
class InGameEntity;
}

namespace effects {

// A cutting tool (an axe): the cutter lunges at a cuttable element, which is told it is cut
// and destroyed.
class Cut : public Effect {
 public:
  bool CutElement(world::InGameEntity* cutter, world::InGameEntity* element);
  bool BoringAction(turn::WeightedActionList* list, world::InGameEntity* actor);
  std::string EffectDescription() override;

  static void describeFields(engine::Fields<Cut>& f) { Effect::describeFields(f); }

 protected:
  const EffectHandlers& Handlers() const override;
};

}  // namespace effects
