/*
 * Filters the caller's list before PlaceOnFirstFitting sees it, so the squares beside the hero are
 * gone from it even when no chest can be placed.
 */
#include "world/level/generators/ChestGenerator.h"

#include "world/board/Square.h"
#include "world/board/SquareHelper.h"

namespace world {

bool ChestGenerator::PlaceEntity(std::vector<Square*>& squares, SeededRandom& random) {
  SquareHelper::RemoveHeroAdjacentSquares(squares);
  return PlaceOnFirstFitting(squares, random);
}

bool ChestGenerator::Fits(const Square& square) const {
  return square.IsFree() && square.WalkableAdjacentSquares().size() <= 1 && square.RowIndex() != 0;
}

}  // namespace world
