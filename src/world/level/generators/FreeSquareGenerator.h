#pragma once
#include "world/level/Generator.h"

namespace world {

// Places its element on any free square.
class FreeSquareGenerator : public Generator {
 public:
  bool PlaceEntity(std::vector<Square*>& squares, SeededRandom& random) override;

 protected:
  bool Fits(const Square& square) const override;
};

}  // namespace world
