#include <gtest/gtest.h>

#include <vector>

#include "engine/time/Random.h"
#include "world/RandomHelper.h"
#include "world/SeededRandom.h"

using world::RandomHelper;
using world::SeededRandom;

namespace {

// Stands in for the engine's shared source: answers a fixed draw and keeps the bounds asked.
class FixedDraw : public engine::RandomSource {
 public:
  explicit FixedDraw(float draw) : draw_(draw) {}
  int range(int a, int) override { return a; }
  float range(float a, float b) override {
    lowAsked = a;
    highAsked = b;
    ++calls;
    return draw_;
  }
  float lowAsked = -1.0f;
  float highAsked = -1.0f;
  int calls = 0;

 private:
  float draw_;
};

std::vector<int> seededChoices(const std::vector<float>& weights, int32_t seed, int count) {
  SeededRandom random(seed);
  std::vector<int> chosen;
  for (int i = 0; i < count; ++i) chosen.push_back(RandomHelper::Choose(weights, &random));
  return chosen;
}

}  // namespace

TEST(RandomHelperChoose, SeededSequencesMatchTheSinglePrecisionModel) {
  EXPECT_EQ(seededChoices({0, 0, 30, 70}, 1, 8), (std::vector<int>{2, 2, 3, 3, 3, 3, 3, 3}));
  EXPECT_EQ(seededChoices({7, 25, 50, 15, 3}, 99, 16),
            (std::vector<int>{2, 3, 3, 2, 3, 1, 1, 1, 1, 2, 1, 2, 2, 4, 1, 3}));
}

TEST(RandomHelperChoose, ZeroWeightsAreNeverChosenByTheWalk) {
  SeededRandom random(2024);
  for (int i = 0; i < 2000; ++i) {
    int chosen = RandomHelper::Choose({0, 0, 30, 70}, &random);
    ASSERT_TRUE(chosen == 2 || chosen == 3) << "draw " << i << " gave " << chosen;
  }
}

TEST(RandomHelperChoose, SeededDrawTakesExactlyOneSample) {
  struct Case {
    std::vector<float> weights;
    int expected;
  };
  const Case cases[] = {
      {{0, 0, 0}, 2},  // r is 0 and nothing is strictly above it: the last index
      {{}, -1},        // no weights: the "last index" of nothing
      {{5}, 0},
  };
  for (const auto& c : cases) {
    SeededRandom random(1);
    FixedDraw engineSource(0.0f);
    engine::ScopedRandom shared(engineSource);
    EXPECT_EQ(RandomHelper::Choose(c.weights, &random), c.expected);
    EXPECT_EQ(engineSource.calls, 0);
    EXPECT_EQ(random.Sample(), 237820880) << "the second sample of seed 1";
  }
}

TEST(RandomHelperChoose, UnseededWalkIsStrictAndEndsOnTheLastIndex) {
  struct Case {
    std::vector<float> weights;
    float draw;
    int expected;
  };
  const Case cases[] = {
      {{0, 0, 30, 70}, 0.0f, 2},
      {{0, 0, 30, 70}, 29.99f, 2},
      {{0, 0, 30, 70}, 30.0f, 3},    // equal to a weight: not below it, the walk goes on
      {{0, 0, 30, 70}, 100.0f, 3},   // the inclusive top of the draw
      {{40, 60, 0}, 100.0f, 2},      // the top gives the last index even with no weight
      {{0, 0, 0}, 0.0f, 2},
      {{-1, 3}, 0.0f, 1},            // negative weights are walked as they are
      // In single precision r - 0.2 is exactly 0.7, so index 1 is passed; a double walk stops there.
      {{0.2f, 0.7f, 1.1f}, 0.2f + 0.7f, 2},
  };
  for (const auto& c : cases) {
    FixedDraw source(c.draw);
    engine::ScopedRandom shared(source);
    EXPECT_EQ(RandomHelper::Choose(c.weights), c.expected) << "draw " << c.draw;
  }
}

TEST(RandomHelperChoose, UnseededDrawSpansZeroToTheSingleSum) {
  FixedDraw source(0.0f);
  engine::ScopedRandom shared(source);
  RandomHelper::Choose({0.1f, 0.2f, 0.3f}, nullptr);
  EXPECT_EQ(source.calls, 1);
  EXPECT_EQ(source.lowAsked, 0.0f);
  EXPECT_EQ(source.highAsked, 0.1f + 0.2f + 0.3f);
}

TEST(RandomHelper, RandomDoubleScalesOneDraw) {
  SeededRandom random(5);
  EXPECT_EQ(RandomHelper::RandomDouble(-3.0, 2.5, random), -1.1389658749750655);
  SeededRandom same(5);
  same.Sample();
  EXPECT_EQ(random.Sample(), same.Sample());
}
