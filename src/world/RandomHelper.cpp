#include "world/RandomHelper.h"

#include "engine/Random.h"

namespace world {

int RandomHelper::Choose(const std::vector<float>& probs, SeededRandom* randSeeded) {
  float sum = Sum(probs);
  if (!randSeeded) return Walk(probs, engine::Random::shared().range(0.0f, sum));
  // The product is taken in double and only then rounded, as stages depend on that rounding.
  double scaled = randSeeded->NextDouble() * static_cast<double>(sum);
  return Walk(probs, static_cast<float>(scaled));
}

double RandomHelper::RandomDouble(double minimum, double maximum, SeededRandom& randSeeded) {
  return minimum + (maximum - minimum) * randSeeded.NextDouble();
}

float RandomHelper::Sum(const std::vector<float>& probs) {
  float sum = 0.0f;
  for (float weight : probs) sum += weight;
  return sum;
}

int RandomHelper::Walk(const std::vector<float>& probs, float r) {
  for (int i = 0; i < static_cast<int>(probs.size()); ++i) {
    if (r < probs[i]) return i;
    r -= probs[i];
  }
  return static_cast<int>(probs.size()) - 1;
}

}  // namespace world
