#pragma once
#include "world/level/Generator.h"

namespace world {

// A sign stands where the way up is open and something stands to its left.
class DirectionalSignGenerator : public Generator {
 public:
  bool PlaceEntity(std::vector<Square*>& squares, SeededRandom& random) override;

 protected:
  bool Fits(const Square& square) const override;
};

}  // namespace world
