#pragma once
#include "effects/core/Effect.h"

namespace world {
class InGameEntity;
}

namespace effects {

// A charm that saves its bearer from death once: back to a few points, and the charm is gone.
class Resurrect : public Effect {
 public:
  int restoreHealth = 1;
  int runicBonus = 2;
  std::string animatedPrefab;

  bool BeforeDeath(world::InGameEntity* killer);
  bool RunicUpgrade();
  std::string EffectDescription() override;
  std::string RunicUpgradeDescription() override;

  static void describeFields(engine::Fields<Resurrect>& f) {
    Effect::describeFields(f);
    f.add("restoreHealth", &Resurrect::restoreHealth)
        .add("runicBonus", &Resurrect::runicBonus)
        .add("animatedPrefab", &Resurrect::animatedPrefab);
  }

 protected:
  const EffectHandlers& Handlers() const override;

 private:
  // The charm is gone only at the end of the frame; a second death within it is not saved.
  bool used_ = false;
};

}  // namespace effects
