#pragma once
#include <string>

#include "effects/core/Effect.h"

namespace turn {
class WeightedActionList;
}
namespace world {
class InGameEntity;
}

namespace effects {

// Sets an element on fire: when asked to ("IgniteElement", no resistance test, the sender
// decided) or as an aimed action on the chosen square's element.
class Ignite : public Effect {
 public:
  static constexpr int kBoredPriority = 40;

  std::string afterIgniteEvent;

  bool IgniteElement(world::InGameEntity* actor, world::InGameEntity* element);
  bool DefaultEffect(world::EventArgs* args) override;
  // Computer characters with a fire spell light what its selector lets them aim at.
  bool BoringAction(turn::WeightedActionList* list, world::InGameEntity* actor);
  std::string EffectDescription() override;

  // Lights the element; false when it cannot burn. One already burning stays as it is.
  static bool SetOnFire(world::InGameEntity* element);

  static void describeFields(engine::Fields<Ignite>& f) {
    Effect::describeFields(f);
    f.add("afterIgniteEvent", &Ignite::afterIgniteEvent);
  }

 protected:
  const EffectHandlers& Handlers() const override;
};

}  // namespace effects
