#include "world/SeededRandom.h"

#include <string>

#include "engine/base/Log.h"

namespace world {

namespace {

constexpr int32_t MBIG = 2147483647;
constexpr int32_t MSEED = 161803398;

// The method relies on 32-bit two's-complement wrapping; unsigned arithmetic gives it
// without undefined behaviour.
int32_t wrappingSub(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

int32_t wrappingAdd(int32_t a, int32_t b) {
  return static_cast<int32_t>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

// |seed|, with the one seed whose absolute value does not fit mapped to the top.
int32_t seedMagnitude(int32_t seed) {
  if (seed == INT32_MIN) return MBIG;
  return seed < 0 ? -seed : seed;
}

int advance(int index) { return index + 1 >= 56 ? 1 : index + 1; }

}  // namespace

SeededRandom::SeededRandom(int32_t seed) {
  int32_t mj = wrappingSub(MSEED, seedMagnitude(seed));
  SeedArray[55] = mj;
  int32_t mk = 1;
  for (int i = 1; i < 55; ++i) {
    int ii = (21 * i) % 55;
    SeedArray[ii] = mk;
    mk = wrappingSub(mj, mk);
    if (mk < 0) mk = wrappingAdd(mk, MBIG);
    mj = SeedArray[ii];
  }
  for (int pass = 0; pass < 4; ++pass) {
    for (int i = 1; i < 56; ++i) {
      SeedArray[i] = wrappingSub(SeedArray[i], SeedArray[1 + (i + 30) % 55]);
      if (SeedArray[i] < 0) SeedArray[i] = wrappingAdd(SeedArray[i], MBIG);
    }
  }
  inext = 0;
  inextp = 21;
}

int32_t SeededRandom::Sample() {
  inext = advance(inext);
  inextp = advance(inextp);
  int32_t r = wrappingSub(SeedArray[inext], SeedArray[inextp]);
  if (r == MBIG) --r;
  if (r < 0) r = wrappingAdd(r, MBIG);
  SeedArray[inext] = r;
  return r;
}

// A multiplication by the reciprocal, not a division: the two differ in the last bit.
double SeededRandom::NextDouble() { return Sample() * (1.0 / 2147483647); }

int32_t SeededRandom::Next(int32_t a, int32_t b) {
  if (a > b) {
    engine::Log::error("SeededRandom.Next: lower bound " + std::to_string(a) +
                       " above upper bound " + std::to_string(b));
    return a;
  }
  double span = static_cast<double>(static_cast<int64_t>(b) - a);
  return static_cast<int32_t>(static_cast<int64_t>(NextDouble() * span) + a);
}

}  // namespace world
