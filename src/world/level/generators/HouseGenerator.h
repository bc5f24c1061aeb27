#pragma once
#include "world/level/Generator.h"

namespace world {

// A house needs an open square below it and no house right above it.
class HouseGenerator : public Generator {
 public:
  bool PlaceEntity(std::vector<Square*>& squares, SeededRandom& random) override;

 protected:
  bool Fits(const Square& square) const override;
};

}  // namespace world
