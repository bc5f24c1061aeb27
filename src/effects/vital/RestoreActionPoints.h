#pragma once
#include "effects/core/Effect.h"

namespace turn {
class WeightedActionList;
}
namespace world {
class InGameEntity;
class Square;
}  // namespace world

namespace effects {

// Gives its bearer (or itself) action points, never above the cap: when the item is used, by
// chance after a move, or when its own projectile or aimed action lands.
class RestoreActionPoints : public Effect {
 public:
  int actionPoints = 3;
  int probability = 100;
  int probabilityRunicUpgrade = 10;
  bool playAnimation = true;

  bool AfterMoveFinish();
  bool UseItem();
  bool DefaultEffect(world::EventArgs* args) override;
  bool ProjectileDamage(world::InGameEntity* attacker, world::InGameEntity* target, world::InstanceIdArg id);
  bool SquareSelectionDone(world::Square* square, world::InstanceIdArg id);
  bool AttackAction(turn::WeightedActionList* list, world::InGameEntity* attacker, world::InGameEntity* target);
  bool DefenseAction(turn::WeightedActionList* list);
  bool BoringAction(turn::WeightedActionList* list, world::InGameEntity* actor);
  bool RunicUpgrade();
  std::string EffectDescription() override;
  std::string RunicUpgradeDescription() override;

  static void describeFields(engine::Fields<RestoreActionPoints>& f) {
    Effect::describeFields(f);
    f.add("actionPoints", &RestoreActionPoints::actionPoints)
        .add("probability", &RestoreActionPoints::probability)
        .add("probabilityRunicUpgrade", &RestoreActionPoints::probabilityRunicUpgrade)
        .add("playAnimation", &RestoreActionPoints::playAnimation);
  }

 protected:
  const EffectHandlers& Handlers() const override;

 private:
  bool Gain();
  bool GainAndConsume();
  bool Propose(turn::WeightedActionList* list, int priority);
  int NextProbability() const;
  std::string Text(const std::string& probabilityText) const;
};

}  // namespace effects
