/*
 * Declares an effect that answers a blow with a chance roll, its amount, chance and particles set
 * through described fields and its chance raised by runes.
 */
#pragma once
#include "effects/core/Effect.h"

namespace world {
class InGameEntity;
}

namespace effects {

// A chance that a blow takes action points from its target.
class RemoveActionPoints : public Effect {
 public:
  int actionPoints = 1;
  // Handed to EffectRules::Chance on a blow; runes take it from 10 to 12, then 14.
  int probability = 10;
  // May stay empty: VitalRules::Emit then shows nothing.
  std::string animationPrefab;

  int Probability() const { return probability; }
  void SetProbability(int value) { probability = value; }

  bool AttackEffect(world::InGameEntity* attacker, world::InGameEntity* target);
  bool RunicUpgrade();
  std::string EffectDescription() override;
  std::string RunicUpgradeDescription() override;

  static void describeFields(engine::Fields<RemoveActionPoints>& f) {
    Effect::describeFields(f);
    f.add("actionPoints", &RemoveActionPoints::actionPoints)
        .add("probability", &RemoveActionPoints::probability)
        .add("animationPrefab", &RemoveActionPoints::animationPrefab);
  }

  // Used by the upgrade and its description alike, so a change here reaches both.
  static constexpr int kRuneStep = 2;

 protected:
  const EffectHandlers& Handlers() const override;
};

}  // namespace effects
