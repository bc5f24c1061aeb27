#pragma once
#include "effects/core/Effect.h"

namespace effects {

// Its owner gains `value` coins on each listed event: at each stage (with a coin bubble) or
// with each coin picked up. A rune adds `runeBonus`.
class GainCoins : public Effect {
 public:
  int value = 1;
  int runeBonus = 1;

  bool DefaultEffect(world::EventArgs* args) override;
  bool RunicUpgrade();
  std::string EffectDescription() override;
  std::string RunicUpgradeDescription() override;

  static void describeFields(engine::Fields<GainCoins>& f) {
    Effect::describeFields(f);
    f.add("value", &GainCoins::value).add("runeBonus", &GainCoins::runeBonus);
  }

 protected:
  const EffectHandlers& Handlers() const override;

 private:
  // The phrase and the plural sentence for that many coins, the number written as given.
  std::string Describe(int coins, const std::string& written) const;
};

}  // namespace effects
