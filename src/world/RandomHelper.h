#pragma once
#include <concepts>
#include <vector>

#include "world/SeededRandom.h"

namespace world {

// An unseeded source of the engine: range(a, b) is a uniform float with both bounds included.
template <class Source>
concept UnseededFloatSource = requires(Source& source, float a, float b) {
  { source.range(a, b) } -> std::convertible_to<float>;
};

// The game's weighted draws.
class RandomHelper {
 public:
  // An index drawn over unnormalised weights, in single precision; exactly one NextDouble.
  // A zero weight is never chosen by the walk; when the draw reaches the sum (by rounding) the
  // last index comes out, whatever its weight (-1 for no weights at all).
  static int Choose(const std::vector<float>& probs, SeededRandom& randSeeded);

  // The same walk over a draw of the engine's unseeded source between 0 and the sum.
  template <UnseededFloatSource Source>
  static int Choose(const std::vector<float>& probs, Source& unseeded) {
    return Walk(probs, static_cast<float>(unseeded.range(0.0f, Sum(probs))));
  }

  // minimum + (maximum - minimum) * NextDouble().
  static double RandomDouble(double minimum, double maximum, SeededRandom& randSeeded);

 private:
  static float Sum(const std::vector<float>& probs);
  static int Walk(const std::vector<float>& probs, float r);
};

}  // namespace world
