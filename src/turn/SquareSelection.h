#pragma once

namespace world {
class Square;
}

namespace turn {

// An aimed action waiting for its target square; the controller holds at most one and
// hands it the touched squares. The selection bar confirms or cancels it; either ends it and
// clears the controller's selector.
class SquareSelection {
 public:
  virtual ~SquareSelection() = default;
  virtual void SquareClicked(world::Square* square) = 0;
  virtual void SubmitSquareSelection() = 0;
  virtual void CancelSquareSelection() = 0;
};

}  // namespace turn
