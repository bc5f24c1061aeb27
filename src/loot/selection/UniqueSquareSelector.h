#pragma once
#include "loot/selection/SquareSelector.h"

namespace loot {

// The player picks one square among those the condition lets through.
class UniqueSquareSelector : public SquareSelector {
 public:
  bool SquareSelection() override;
  std::vector<world::Square*> SelectableSquares() override;
  void SquareClicked(world::Square* square) override;
  void SubmitSquareSelection() override;
  void CancelSquareSelection() override;

  world::Square* SquareSelected() const { return squareSelected_.get(); }

  static void describeFields(engine::Fields<UniqueSquareSelector>& f) { SquareSelector::describeFields(f); }
};

}  // namespace loot
