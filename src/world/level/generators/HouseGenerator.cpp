/*
 * Treats the board's edges differently: the bottom row never fits, as there is no square below it,
 * while the top row can, since a missing square above counts as no house.
 */
#include "world/level/generators/HouseGenerator.h"

#include "world/board/InGameEntity.h"
#include "world/board/Square.h"

namespace world {

bool HouseGenerator::PlaceEntity(std::vector<Square*>& squares, SeededRandom& random) {
  return PlaceOnFirstFitting(squares, random);
}

bool HouseGenerator::Fits(const Square& square) const {
  const Square* below = square.SquareBelow();
  const Square* above = square.SquareAbove();
  const bool houseAbove = above && above->Element() && above->Element()->getComponent<HouseGenerator>();
  return square.IsFree() && below && below->IsWalkable() && !houseAbove;
}

}  // namespace world
