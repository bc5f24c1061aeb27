#pragma once
#include "loot/selection/SquareSelector.h"

namespace loot {

// The player picks a direction: every selectable square of that ray, on the chosen square's
// row or column and on the same side of the actor, is delivered at once.
class LineSelector : public SquareSelector {
 public:
  std::string EffectDescription() override;
  bool SquareSelection() override;
  std::vector<world::Square*> SelectableSquares() override;
  void SquareClicked(world::Square* square) override;
  void SubmitSquareSelection() override;
  void CancelSquareSelection() override;
  void AttackAction(turn::WeightedActionList& proposals, world::InGameEntity* attacker,
                    world::InGameEntity* target) override;
  void BoringAction(turn::WeightedActionList& proposals, world::InGameEntity* actor) override;

  // Chooses the square and rebuilds the line from the selectable squares.
  void SelectSquare(world::Square* square);
  // Plays the last computer proposal: selects its square and submits.
  bool LineSelectorAction();
  const std::vector<world::Square*>& Line() const { return line_; }

  static void describeFields(engine::Fields<LineSelector>& f) { SquareSelector::describeFields(f); }

 private:
  void CollectSquares();
  void MarkLine(const std::string& material);
  std::vector<world::Square*> line_;
  engine::Handle<world::InGameEntity> actor_;
  engine::Handle<world::InGameEntity> actorAction_;
  engine::Handle<world::Square> targetSquareAction_;
};

}  // namespace loot
