#pragma once
#include "effects/core/Effect.h"

namespace world {
class DamageObject;
}

namespace effects {

// A chance that an attacker striking from next door throws away the weapon it holds first.
class Disarm : public Effect {
 public:
  int probability = 5;
  int runeBonus = 3;

  bool TakeDamage(world::DamageObject* damage);
  bool RunicUpgrade();
  std::string EffectDescription() override;
  std::string RunicUpgradeDescription() override;

  static void describeFields(engine::Fields<Disarm>& f) {
    Effect::describeFields(f);
    f.add("probability", &Disarm::probability).add("runeBonus", &Disarm::runeBonus);
  }

 protected:
  const EffectHandlers& Handlers() const override;
};

}  // namespace effects
