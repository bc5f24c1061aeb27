#pragma once
#include "world/board/Direction.h"

namespace world {

class DirectionHelper {
 public:
  // The direction turned half round; NONE (or any value that is no direction) gives NONE.
  static Direction OppositeDirection(Direction d);
  // The turn about the view axis, in degrees, of a thrown object drawn pointing up, as it
  // heads that way: NORTH 0, SOUTH 180, WEST 90, EAST -90; a diagonal leaves it unturned.
  static float FlightRotation(Direction d);
};

}  // namespace world
