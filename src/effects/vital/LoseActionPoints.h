#pragma once
#include "effects/core/Effect.h"

namespace effects {

// Takes action points from its bearer on the events it lists.
class LoseActionPoints : public Effect {
 public:
  int actionPoints = 1;
  std::string animationPrefab;

  bool DefaultEffect(world::EventArgs* args) override;
  std::string EffectDescription() override;

  static void describeFields(engine::Fields<LoseActionPoints>& f) {
    Effect::describeFields(f);
    f.add("actionPoints", &LoseActionPoints::actionPoints).add("animationPrefab", &LoseActionPoints::animationPrefab);
  }
};

}  // namespace effects
