#pragma once
#include <string>

#include "effects/core/Effect.h"

namespace turn {
class WeightedActionList;
}
namespace world {
class InGameEntity;
}

namespace effects {

// A rain of surfaces (crushed blobs) on random free squares of the owner's board. It tries
// `numSquares` times at most and counts only what landed; it is used up or paid for only
// when something did.
class RandomSurfaceModifier : public Effect {
 public:
  std::string surfaceId;
  int numSquares = 2;
  int runicValue = 1;
  std::string animatedPrefab;

  bool DefaultEffect(world::EventArgs* args) override;
  bool RunicUpgrade();
  bool AttackAction(turn::WeightedActionList* list, world::InGameEntity* attacker, world::InGameEntity* target);
  bool DefenseAction(turn::WeightedActionList* list);
  bool BoringAction(turn::WeightedActionList* list, world::InGameEntity* actor);
  std::string EffectDescription() override;
  std::string RunicUpgradeDescription() override;

  // How many surfaces landed.
  int Rain();

  static void describeFields(engine::Fields<RandomSurfaceModifier>& f) {
    Effect::describeFields(f);
    f.add("surfaceId", &RandomSurfaceModifier::surfaceId)
        .add("numSquares", &RandomSurfaceModifier::numSquares)
        .add("runicValue", &RandomSurfaceModifier::runicValue)
        .add("animatedPrefab", &RandomSurfaceModifier::animatedPrefab);
  }

 protected:
  const EffectHandlers& Handlers() const override;

 private:
  bool Propose(turn::WeightedActionList* list, int priority);
};

}  // namespace effects
