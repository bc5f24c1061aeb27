/*
 * Generates pseudo-random numbers from two 64-bit words and keeps track of the source the game
 * shares. A replacement source, when set, wins over the built-in generator, which is created on
 * first use. Replacements are borrowed, so they must outlive their time as the shared source.
 */
#include "engine/time/Random.h"

#include <random>

namespace engine {

namespace {
std::uint64_t splitMix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

Random& builtIn() {
  static Random random(std::random_device{}());
  return random;
}
RandomSource* current = nullptr;
}  // namespace

Random::Random(std::uint64_t s) { seed(s); }

void Random::seed(std::uint64_t s) {
  // Each call moves s on, so the two words differ and cannot both be zero, a state from which
  // next() would return nothing but zeros.
  state_[0] = splitMix(s);
  state_[1] = splitMix(s);
}

// xorshift128+
std::uint64_t Random::next() {
  std::uint64_t s1 = state_[0];
  const std::uint64_t s0 = state_[1];
  state_[0] = s0;
  s1 ^= s1 << 23;
  state_[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
  return state_[1] + s0;
}

int Random::range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  // The width is taken in 64 bits because it can exceed an int. For range(3, 7) it is 4, the
  // remainder is 0 to 3 and the result 3 to 6.
  auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(maxExclusive) - minInclusive);
  return static_cast<int>(minInclusive + static_cast<std::int64_t>(next() % span));
}

float Random::range(float minInclusive, float maxInclusive) {
  // 24 random bits over [0, 2^24] so that both ends can come out.
  double unit = static_cast<double>(next() % ((1u << 24) + 1)) / static_cast<double>(1u << 24);
  return static_cast<float>(minInclusive + (maxInclusive - minInclusive) * unit);
}

RandomSource& Random::shared() { return current ? *current : builtIn(); }

void Random::seedShared(std::uint64_t s) {
  // A replacement would hide the generator being seeded, so it is dropped first.
  current = nullptr;
  builtIn().seed(s);
}

void Random::setShared(RandomSource* source) { current = source; }

// Scopes nest through previous_, so they must end in the reverse order of their creation.
ScopedRandom::ScopedRandom(RandomSource& source) : previous_(current) { current = &source; }

ScopedRandom::~ScopedRandom() { current = previous_; }

}  // namespace engine
