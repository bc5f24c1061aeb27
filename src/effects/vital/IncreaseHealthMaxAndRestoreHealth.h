/*
 * Declares an effect with two separate amounts, one for the maximum and one for the heal, that are
 * sent as two events by a single private method.
 */
#pragma once
#include "effects/core/Effect.h"

namespace turn {
class WeightedActionList;
}
namespace world {
class InGameEntity;
}

namespace effects {

// Raises the maximum health and heals, entity by entity.
class IncreaseHealthMaxAndRestoreHealth : public Effect {
 public:
  // Independent of the heal: with 1 here and 3 below, the maximum goes up by 1 and up to 3 points
  // are asked back.
  int healthMaxValue = 1;
  int restoreHealthValue = 1;
  std::string healthParticlesPrefab;

  bool UseItem();
  bool DefaultEffect(world::EventArgs* args) override;
  bool DefenseAction(turn::WeightedActionList* list);
  bool BoringAction(turn::WeightedActionList* list, world::InGameEntity* actor);
  std::string EffectDescription() override;

  static void describeFields(engine::Fields<IncreaseHealthMaxAndRestoreHealth>& f) {
    Effect::describeFields(f);
    f.add("healthMaxValue", &IncreaseHealthMaxAndRestoreHealth::healthMaxValue)
        .add("restoreHealthValue", &IncreaseHealthMaxAndRestoreHealth::restoreHealthValue)
        .add("healthParticlesPrefab", &IncreaseHealthMaxAndRestoreHealth::healthParticlesPrefab);
  }

 protected:
  const EffectHandlers& Handlers() const override;

 private:
  // Answers true when at least one entity accepted the raise, whatever became of the heals.
  bool Increase();
  bool Propose(turn::WeightedActionList* list);
};

}  // namespace effects
