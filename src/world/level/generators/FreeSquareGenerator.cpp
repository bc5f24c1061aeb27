/*
 * Sets no condition beyond IsFree and hands the list to PlaceOnFirstFitting without filtering it
 * first.
 */
#include "world/level/generators/FreeSquareGenerator.h"

#include "world/board/InGameEntity.h"
#include "world/board/Square.h"

namespace world {

bool FreeSquareGenerator::PlaceEntity(std::vector<Square*>& squares, SeededRandom& random) {
  return PlaceOnFirstFitting(squares, random);
}

bool FreeSquareGenerator::Fits(const Square& square) const {
  return square.IsFree();
}

}  // namespace world
