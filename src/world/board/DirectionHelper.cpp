/*
 * Two plain look-ups by direction, with no state; whatever is not listed falls to the default of
 * its switch.
 */
#include "world/board/DirectionHelper.h"

namespace world {

Direction DirectionHelper::OppositeDirection(Direction d) {
  switch (d) {
    case Direction::NORTH: return Direction::SOUTH;
    case Direction::SOUTH: return Direction::NORTH;
    case Direction::WEST: return Direction::EAST;
    case Direction::EAST: return Direction::WEST;
    case Direction::NORTH_EAST: return Direction::SOUTH_WEST;
    case Direction::SOUTH_EAST: return Direction::NORTH_WEST;
    case Direction::SOUTH_WEST: return Direction::NORTH_EAST;
    case Direction::NORTH_WEST: return Direction::SOUTH_EAST;
    default: return Direction::NONE;
  }
}

// Positive degrees turn anticlockwise: an object drawn pointing up points left after 90, which is
// where WEST lies.
float DirectionHelper::FlightRotation(Direction d) {
  switch (d) {
    case Direction::NORTH: return 0;
    case Direction::SOUTH: return 180;
    case Direction::WEST: return 90;
    case Direction::EAST: return -90;
    default: return 0;
  }
}

}  // namespace world
