#pragma once
#include "loot/selection/SquareSelector.h"

namespace loot {

// No interaction: a square drawn among the selectable ones is delivered at once.
class RandomCharacterSquareSelector : public SquareSelector {
 public:
  bool SquareSelection() override;
  std::vector<world::Square*> SelectableSquares() override { return {}; }
  void SquareClicked(world::Square*) override {}
  void SubmitSquareSelection() override;
  void CancelSquareSelection() override;
  void AttackAction(turn::WeightedActionList& proposals, world::InGameEntity* attacker,
                    world::InGameEntity* target) override;
  void BoringAction(turn::WeightedActionList& proposals, world::InGameEntity* actor) override;

  static void describeFields(engine::Fields<RandomCharacterSquareSelector>& f) { SquareSelector::describeFields(f); }
};

}  // namespace loot
