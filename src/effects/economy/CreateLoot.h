#pragma once
#include <vector>

#include "effects/core/Effect.h"

namespace turn {
class WeightedActionList;
}
namespace world {
class InGameEntity;
}

namespace effects {

// Rains `lootsNumber` random loots from its owner onto free squares of his board, each flying
// there with a trail. Computer characters use it now and then, in defence or while bored.
class CreateLoot : public Effect {
 public:
  static inline const std::vector<float> kRarityWeights{5, 55, 32, 6, 2};

  int lootsNumber = 1;

  bool DefaultEffect(world::EventArgs* args) override;
  bool DefenseAction(turn::WeightedActionList* list);
  bool BoringAction(turn::WeightedActionList* list, world::InGameEntity* actor);
  bool RunicUpgrade();
  std::string EffectDescription() override;
  std::string RunicUpgradeDescription() override;

  static void describeFields(engine::Fields<CreateLoot>& f) {
    Effect::describeFields(f);
    f.add("lootsNumber", &CreateLoot::lootsNumber);
  }

 protected:
  const EffectHandlers& Handlers() const override;

 private:
  bool Rain();
  // One loot flying from the owner to a free square; false when none could be sent.
  bool DropOne(world::InGameEntity& owner) const;
  bool Propose(turn::WeightedActionList* list, int priority);
};

}  // namespace effects
