#pragma once

namespace world {
class Square;
}

namespace turn {

// An aimed action waiting for its target square; the controller holds at most one and
// hands it the touched squares.
class SquareSelection {
 public:
  virtual ~SquareSelection() = default;
  virtual void SquareClicked(world::Square* square) = 0;
};

}  // namespace turn
