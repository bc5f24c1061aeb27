#pragma once
#include <vector>

#include "world/board/Direction.h"

namespace world {

class GridWorld;
class InGameEntity;
class Square;

class GridWorldHelper {
 public:
  // The footprint corner a path search starts from: NORTH_WEST in the upper half of the
  // board, else SOUTH_WEST on the left half and SOUTH_EAST on the right.
  static Direction WhereIs(const GridWorld& grid, const InGameEntity* entity);
  // The walkable squares on the board's border (at most 3 neighbours), in list order.
  static std::vector<Square*> EdgeWalkableSquares(const GridWorld& grid);
};

}  // namespace world
