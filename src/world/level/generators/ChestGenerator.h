#pragma once
#include "world/level/Generator.h"

namespace world {

// A chest stands away from the hero, in a nook (at most one open neighbour), never on row 0.
class ChestGenerator : public Generator {
 public:
  // Takes the hero's neighbours out of the list for the rest of the stage's alterations.
  bool PlaceEntity(std::vector<Square*>& squares, SeededRandom& random) override;

 protected:
  bool Fits(const Square& square) const override;
};

}  // namespace world
