#pragma once
#include "effects/core/Effect.h"

namespace effects {

// A curse: its bearer takes damage from the loot itself on the events it lists.
class LoseHealthPoints : public Effect {
 public:
  int loseHP = 1;
  std::string damageType = "Sacrifice";

  bool DefaultEffect(world::EventArgs* args) override;
  bool RunicUpgrade();
  std::string EffectDescription() override;
  std::string RunicUpgradeDescription() override;

  static void describeFields(engine::Fields<LoseHealthPoints>& f) {
    Effect::describeFields(f);
    f.add("loseHP", &LoseHealthPoints::loseHP).add("damageType", &LoseHealthPoints::damageType);
  }

 protected:
  const EffectHandlers& Handlers() const override;

 private:
  std::string Text(const std::string& number) const;
};

}  // namespace effects
