#pragma once
#include <string>
#include <vector>

#include "world/level/Generator.h"

namespace world {

// Places its element only on a free square whose ground shows one of its sprites.
class SpecificGroundGenerator : public Generator {
 public:
  std::vector<std::string> groundSprites;

  bool PlaceEntity(std::vector<Square*>& squares, SeededRandom& random) override;

  template <class T>
  static void describeFields(engine::Fields<T>& f) {
    Generator::describeFields(f);
    f.add("groundSprites", &SpecificGroundGenerator::groundSprites);
  }

 protected:
  bool Fits(const Square& square) const override;
};

}  // namespace world
