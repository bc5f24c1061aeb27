#pragma once
#include <vector>

#include "world/SeededRandom.h"

namespace world {

// The game's weighted draws.
class RandomHelper {
 public:
  // An index drawn over unnormalised weights, in single precision: from the seeded source in
  // exactly one NextDouble, or without one from the engine's shared source, 0 to the sum, both
  // included. A zero weight is never chosen by the walk; when the draw reaches the sum the last
  // index comes out, whatever its weight (-1 for no weights at all).
  static int Choose(const std::vector<float>& probs, SeededRandom* randSeeded = nullptr);

  // minimum + (maximum - minimum) * NextDouble().
  static double RandomDouble(double minimum, double maximum, SeededRandom& randSeeded);

 private:
  static float Sum(const std::vector<float>& probs);
  static int Walk(const std::vector<float>& probs, float r);
};

}  // namespace world
