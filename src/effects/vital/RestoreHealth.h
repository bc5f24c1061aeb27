#pragma once
#include "effects/core/Effect.h"

namespace turn {
class WeightedActionList;
}
namespace world {
class InGameEntity;
}

namespace effects {

// A potion or spell that heals a share of the maximum health; computer characters drink it
// the likelier the more health they miss.
class RestoreHealth : public Effect {
 public:
  int value = 20;  // percent of the maximum
  int runicValue = 10;
  std::string particlesPrefab;

  bool UseItem();
  bool SpellEffect();
  bool DefenseAction(turn::WeightedActionList* list);
  bool BoringAction(turn::WeightedActionList* list, world::InGameEntity* actor);
  bool RunicUpgrade();
  std::string EffectDescription() override;
  std::string RunicUpgradeDescription() override;

  static void describeFields(engine::Fields<RestoreHealth>& f) {
    Effect::describeFields(f);
    f.add("value", &RestoreHealth::value)
        .add("runicValue", &RestoreHealth::runicValue)
        .add("particlesPrefab", &RestoreHealth::particlesPrefab);
  }

 protected:
  const EffectHandlers& Handlers() const override;

 private:
  bool Heal();
  bool Propose(turn::WeightedActionList* list);
};

}  // namespace effects
