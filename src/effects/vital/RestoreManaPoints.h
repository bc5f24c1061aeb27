#pragma once
#include "effects/core/Effect.h"

namespace effects {

// Restores a number of mana points: at each stage, when mowing or on a heart, or when the
// item is used.
class RestoreManaPoints : public Effect {
 public:
  int value = 1;
  int runeBonus = 1;

  bool OnNewLevel();
  bool DefaultEffect(world::EventArgs* args) override;
  bool RunicUpgrade();
  std::string EffectDescription() override;
  std::string RunicUpgradeDescription() override;

  static void describeFields(engine::Fields<RestoreManaPoints>& f) {
    Effect::describeFields(f);
    f.add("value", &RestoreManaPoints::value).add("runeBonus", &RestoreManaPoints::runeBonus);
  }

 protected:
  const EffectHandlers& Handlers() const override;

 private:
  bool Restore();
  std::string Text(const std::string& number) const;
};

}  // namespace effects
