#pragma once
#include "effects/core/Effect.h"

namespace turn {
class WeightedActionList;
}
namespace world {
class InGameEntity;
}

namespace effects {

// A torch: the actor lunges at a flammable element he touches and sets it alight.
class IgniteInteraction : public Effect {
 public:
  bool InteractionIgniteElement(world::InGameEntity* actor, world::InGameEntity* element);
  bool BoringAction(turn::WeightedActionList* list, world::InGameEntity* actor);
  std::string EffectDescription() override;

  static void describeFields(engine::Fields<IgniteInteraction>& f) { Effect::describeFields(f); }

 protected:
  const EffectHandlers& Handlers() const override;
};

}  // namespace effects
