#pragma once
#include <array>
#include <cstdint>

namespace world {

// The run's reproducible generator: Knuth's subtractive method, step for step, so that the
// same seed gives the same stages on every machine. Never replace it by <random>.
class SeededRandom {
 public:
  explicit SeededRandom(int32_t seed);

  // A double in [0, 1).
  double NextDouble();
  // a + trunc(NextDouble() * (b - a)): b itself never comes out; Next(a, a) is a and still
  // consumes a sample. a > b is a caller's mistake: logged, answers a, draws nothing.
  int32_t Next(int32_t a, int32_t b);
  // One raw sample in [0, 2147483646].
  int32_t Sample();

 private:
  std::array<int32_t, 56> SeedArray{};
  int inext = 0;
  int inextp = 0;
};

}  // namespace world
