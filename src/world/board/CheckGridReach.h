#pragma once
#include <optional>
#include <vector>

#include "world/board/AStarPath.h"

namespace world {

class GridWorld;
class InGameEntity;
class Square;

// Whether a grid-check search from the hero would arrive at a square: it does at every square
// joined to his own by squares that are a valid path, his own excepted (a search never arrives
// where it starts). One walk of the board answers for every square asked about, where the board
// check would otherwise run a search per square. A hero whose search starts from another corner
// of his footprint is asked of the search itself, as his path is shifted and may be cut.
class CheckGridReach {
 public:
  CheckGridReach(GridWorld& grid, InGameEntity* hero);

  bool Reaches(Square* square);
  // The board changed: the next question walks it again.
  void Forget() { walked_ = false; }

 private:
  void Walk();

  GridWorld& grid_;
  InGameEntity* hero_;
  Square* start_ = nullptr;
  bool bySearch_ = false;
  bool walked_ = false;
  std::vector<Square*> queue_;
  std::vector<Square*> neighbours_;
  std::optional<AStarPath> search_;
};

}  // namespace world
