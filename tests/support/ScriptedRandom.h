#pragma once
#include <deque>

#include <gtest/gtest.h>

#include "engine/time/Random.h"

namespace testsupport {

// An engine random source that hands out scripted draws in order, installed as the shared
// source while it lives. A draw past the script fails the test (and gives the lower bound);
// draws left over fail it too, so a test pins exactly which draws the code makes.
class ScriptedRandom : public engine::RandomSource {
 public:
  ScriptedRandom() : scope_(*this) {}
  ~ScriptedRandom() override {
    EXPECT_TRUE(ints.empty()) << ints.size() << " scripted integer draws were not made";
    EXPECT_TRUE(floats.empty()) << floats.size() << " scripted float draws were not made";
  }

  int range(int minInclusive, int maxExclusive) override {
    ++intDraws;
    lastIntBound = maxExclusive;
    if (ints.empty()) {
      ADD_FAILURE() << "unscripted integer draw in [" << minInclusive << ", " << maxExclusive << ")";
      return minInclusive;
    }
    int value = ints.front();
    ints.pop_front();
    return value;
  }
  float range(float minInclusive, float maxInclusive) override {
    ++floatDraws;
    if (floats.empty()) {
      ADD_FAILURE() << "unscripted float draw in [" << minInclusive << ", " << maxInclusive << "]";
      return minInclusive;
    }
    float value = floats.front();
    floats.pop_front();
    return value;
  }
  using engine::RandomSource::range;

  std::deque<int> ints;
  std::deque<float> floats;
  int intDraws = 0;
  int floatDraws = 0;
  int lastIntBound = 0;

 private:
  engine::ScopedRandom scope_;
};

}  // namespace testsupport
