#pragma once
#include "effects/core/Effect.h"

namespace turn {
class WeightedActionList;
}
namespace world {
class InGameEntity;
}

namespace effects {

// A crushing tool (a hammer): the crusher lunges at a crushable element and destroys it.
class Crush : public Effect {
 public:
  bool CrushElement(world::InGameEntity* crusher, world::InGameEntity* element);
  bool BoringAction(turn::WeightedActionList* list, world::InGameEntity* actor);
  std::string EffectDescription() override;

  static void describeFields(engine::Fields<Crush>& f) { Effect::describeFields(f); }

 protected:
  const EffectHandlers& Handlers() const override;
};

}  // namespace effects
