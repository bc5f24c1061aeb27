#pragma once
#include "effects/core/Effect.h"

namespace world {
struct KillerArgument;
class InGameEntity;
}

namespace effects {

// Advances a games-service achievement by `steps` when the hero kills or destroys its object.
// Never answers, so the death or destruction goes on as usual.
class IncrementHeroAchievement : public Effect {
 public:
  std::string achievementId;
  int steps = 1;

  bool Death(world::KillerArgument* killer);
  bool Destroy(world::InGameEntity* destroyer);

  static void describeFields(engine::Fields<IncrementHeroAchievement>& f) {
    Effect::describeFields(f);
    f.add("achievementId", &IncrementHeroAchievement::achievementId).add("steps", &IncrementHeroAchievement::steps);
  }

 protected:
  const EffectHandlers& Handlers() const override;

 private:
  void Increment() const;
};

}  // namespace effects
