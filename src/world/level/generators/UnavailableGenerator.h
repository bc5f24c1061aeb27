#pragma once
#include "world/level/Generator.h"

namespace world {

// Never placed by an alteration, yet counts as placed: the alteration ends without a draw.
class UnavailableGenerator : public Generator {
 public:
  bool PlaceEntity(std::vector<Square*>&, SeededRandom&) override { return true; }
};

}  // namespace world
