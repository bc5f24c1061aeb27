#pragma once
#include "effects/core/Effect.h"

namespace world {
struct KillerArgument;
}

namespace effects {

// Unlocks a games-service achievement when its object dies: killed by the hero, or by anyone
// with `mustBeKilledByPlayer` off. Never answers.
class UnlockHeroAchievement : public Effect {
 public:
  std::string achievementId;
  bool mustBeKilledByPlayer = true;

  bool Death(world::KillerArgument* killer);

  static void describeFields(engine::Fields<UnlockHeroAchievement>& f) {
    Effect::describeFields(f);
    f.add("achievementId", &UnlockHeroAchievement::achievementId)
        .add("mustBeKilledByPlayer", &UnlockHeroAchievement::mustBeKilledByPlayer);
  }

 protected:
  const EffectHandlers& Handlers() const override;
};

}  // namespace effects
