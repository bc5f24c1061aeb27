#pragma once
#include <vector>

#include "world/core/Point.h"

namespace world {
class GridWorld;
class InGameEntity;
class Square;
}  // namespace world

namespace effects {

// Where something of a given size may be set down on a board without overwriting anyone:
// every square of the footprint exists, holds no other character and can be walked on.
class Footprint {
 public:
  // `bearer` is the character that would stand there (none for one not made yet); its own
  // squares count as free, and an enormous bearer walks over what it can crush.
  static bool Fits(const world::Square* topLeft, world::Point size, const world::InGameEntity* bearer);
  // Every top-left square of the board where such a footprint fits, in board order.
  static std::vector<world::Square*> Landings(const world::GridWorld& board, world::Point size,
                                              const world::InGameEntity* bearer);

 private:
  static bool Walkable(const world::Square& square, const world::InGameEntity* bearer);
};

}  // namespace effects
