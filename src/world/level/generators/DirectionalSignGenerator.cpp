/*
 * Board edges pass both neighbour tests: a missing square above counts as open and a missing
 * square on the left needs no element, so a free top-left corner fits.
 */
#include "world/level/generators/DirectionalSignGenerator.h"

#include "world/board/InGameEntity.h"
#include "world/board/Square.h"

namespace world {

bool DirectionalSignGenerator::PlaceEntity(std::vector<Square*>& squares, SeededRandom& random) {
  return PlaceOnFirstFitting(squares, random);
}

bool DirectionalSignGenerator::Fits(const Square& square) const {
  return square.IsFree() && (!square.SquareAbove() || square.SquareAbove()->IsWalkable()) &&
         (!square.SquareLeft() || square.SquareLeft()->Element());
}

}  // namespace world
