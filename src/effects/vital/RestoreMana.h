#pragma once
#include "effects/core/Effect.h"

namespace turn {
class WeightedActionList;
}
namespace world {
class InGameEntity;
}

namespace effects {

// A potion that restores a share of the maximum mana; computer characters drink it the
// likelier the more mana they miss.
class RestoreMana : public Effect {
 public:
  int value = 20;  // percent of the maximum

  bool UseItem();
  bool DefenseAction(turn::WeightedActionList* list);
  bool BoringAction(turn::WeightedActionList* list, world::InGameEntity* actor);
  std::string EffectDescription() override;

  static void describeFields(engine::Fields<RestoreMana>& f) {
    Effect::describeFields(f);
    f.add("value", &RestoreMana::value);
  }

 protected:
  const EffectHandlers& Handlers() const override;

 private:
  bool Restore();
  bool Propose(turn::WeightedActionList* list);
};

}  // namespace effects
