#pragma once
#include "effects/core/Effect.h"

namespace turn {
class WeightedActionList;
}
namespace world {
class InGameEntity;
}

namespace effects {

// Enrages its owner: a new rage each time (rages add up), of `numTurns` turns and `boost`
// more damage on close physical blows. Computer characters use it now and then, in a fight
// or while bored.
class Rage : public Effect {
 public:
  int numTurns = 3;
  int boost = 2;

  bool DefaultEffect(world::EventArgs* args) override;
  bool AttackAction(turn::WeightedActionList* list, world::InGameEntity* attacker, world::InGameEntity* target);
  bool BoringAction(turn::WeightedActionList* list, world::InGameEntity* actor);
  bool RunicUpgrade();
  std::string EffectDescription() override;
  std::string RunicUpgradeDescription() override;

  static void describeFields(engine::Fields<Rage>& f) {
    Effect::describeFields(f);
    f.add("numTurns", &Rage::numTurns).add("boost", &Rage::boost);
  }

 protected:
  const EffectHandlers& Handlers() const override;

 private:
  bool Enrage();
  // One chance in three, only for a carried rage.
  bool Propose(turn::WeightedActionList* list, int priority);
  int NextNumTurns() const;
  int NextBoost() const;
};

}  // namespace effects
