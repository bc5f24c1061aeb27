#pragma once

namespace world {

// The eight compass directions between squares. North points to row 0 (the top row of a
// board), west to column 0.
enum class Direction { NORTH = 0, SOUTH = 1, WEST = 2, EAST = 3, NORTH_EAST = 4, SOUTH_EAST = 5, SOUTH_WEST = 6, NORTH_WEST = 7, NONE = 8 };

}  // namespace world
