/*
 * Finds a footprint corner from a place on the board, and the walkable squares at its rim.
 */
#include "world/board/GridWorldHelper.h"

#include "world/board/GridWorld.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"

namespace world {

Direction GridWorldHelper::WhereIs(const GridWorld& grid, const InGameEntity* entity) {
  Square* square = entity ? entity->CurrentSquare() : nullptr;
  // With 8 rows by 6 columns, rows 0 to 4 give NORTH_WEST; below, columns 0 to 2 give SOUTH_WEST,
  // the rest SOUTH_EAST.
  if (!square || square->RowIndex() <= grid.Rows() / 2) return Direction::NORTH_WEST;
  return square->ColumnIndex() < grid.Cols() / 2 ? Direction::SOUTH_WEST : Direction::SOUTH_EAST;
}

std::vector<Square*> GridWorldHelper::EdgeWalkableSquares(const GridWorld& grid) {
  std::vector<Square*> edge;
  for (Square* s : grid.Squares())
    if (s->IsWalkable() && s->AdjacentSquares().size() <= 3) edge.push_back(s);
  return edge;
}

}  // namespace world
