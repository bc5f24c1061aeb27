#pragma once
#include "effects/core/Effect.h"

namespace turn {
class WeightedActionList;
}
namespace world {
class InGameEntity;
}

namespace effects {

// Heals a number of points: at each stage, on a heart, a mana bubble or a blow dealt, or
// when the item is used. Computer characters use it the likelier the more health they miss.
class RestoreHealthPoints : public Effect {
 public:
  int value = 1;
  std::string particlesPrefab;

  bool OnNewLevel();
  bool DefaultEffect(world::EventArgs* args) override;
  bool DefenseAction(turn::WeightedActionList* list);
  bool BoringAction(turn::WeightedActionList* list, world::InGameEntity* actor);
  bool RunicUpgrade();
  std::string EffectDescription() override;
  std::string RunicUpgradeDescription() override;

  static void describeFields(engine::Fields<RestoreHealthPoints>& f) {
    Effect::describeFields(f);
    f.add("value", &RestoreHealthPoints::value).add("particlesPrefab", &RestoreHealthPoints::particlesPrefab);
  }

 protected:
  const EffectHandlers& Handlers() const override;

 private:
  bool Heal();
  bool Propose(turn::WeightedActionList* list);
  std::string Text(const std::string& number) const;
};

}  // namespace effects
