#pragma once
#include "world/board/Direction.h"

namespace world {

class DirectionHelper {
 public:
  // The direction turned half round; NONE (or any value that is no direction) gives NONE.
  static Direction OppositeDirection(Direction d);
};

}  // namespace world
