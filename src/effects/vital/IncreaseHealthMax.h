/*
 * Declares an effect whose entry points, for item use, listed events and computer turns, all lead
 * to one private raise.
 */
#pragma once
#include "effects/core/Effect.h"

namespace turn {
class WeightedActionList;
}
namespace world {
class InGameEntity;
}

namespace effects {

// Raises the maximum health; the health itself stays as it is.
class IncreaseHealthMax : public Effect {
 public:
  // Sent as the event's argument and shown in the description, so the text follows any change made
  // in the data.
  int value = 2;

  bool UseItem();
  bool DefaultEffect(world::EventArgs* args) override;
  bool DefenseAction(turn::WeightedActionList* list);
  bool BoringAction(turn::WeightedActionList* list, world::InGameEntity* actor);
  std::string EffectDescription() override;

  static void describeFields(engine::Fields<IncreaseHealthMax>& f) {
    Effect::describeFields(f);
    f.add("value", &IncreaseHealthMax::value);
  }

 protected:
  const EffectHandlers& Handlers() const override;

 private:
  bool Increase();
  bool Propose(turn::WeightedActionList* list);
};

}  // namespace effects
