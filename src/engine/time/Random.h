#pragma once
#include <cstdint>

namespace engine {

// The engine's unseeded random source (combat, decisions, visuals). Integer ranges exclude
// the upper bound (and give the lower one when the range is empty); float ranges include both.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual int range(int minInclusive, int maxExclusive) = 0;
  virtual float range(float minInclusive, float maxInclusive) = 0;
  // A float in [0, 1].
  float value() { return range(0.0f, 1.0f); }
};

class Random : public RandomSource {
 public:
  explicit Random(std::uint64_t seed);
  void seed(std::uint64_t seed);
  int range(int minInclusive, int maxExclusive) override;
  float range(float minInclusive, float maxInclusive) override;
  using RandomSource::range;

  // The source the game draws from; seeded from entropy at start, seedable for replays.
  static RandomSource& shared();
  static void seedShared(std::uint64_t seed);
  // Replaces the shared source (tests); null restores the built-in one.
  static void setShared(RandomSource* source);

 private:
  std::uint64_t next();
  std::uint64_t state_[2];
};

// Installs a source as the shared one while it lives.
class ScopedRandom {
 public:
  explicit ScopedRandom(RandomSource& source);
  ~ScopedRandom();
  ScopedRandom(const ScopedRandom&) = delete;
  ScopedRandom& operator=(const ScopedRandom&) = delete;

 private:
  RandomSource* previous_;
};

}  // namespace engine
