/*
 * Checks the bounds of random ranges, the replay of a seed and the temporary replacement of the
 * shared source. Bounds are tested by drawing many times from fixed seeds, so a result does not
 * change from run to run.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/time/Random.h"

TEST(Random, IntRangesExcludeTheUpperBoundAndEmptyRangesGiveTheLower) {
  engine::Random random(42);
  std::set<int> seen;
  // With five possible values, 2000 draws are ample to show each of them.
  for (int i = 0; i < 2000; ++i) seen.insert(random.range(0, 5));
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4}));
  EXPECT_EQ(random.range(7, 7), 7);
  EXPECT_EQ(random.range(7, 3), 7);
  EXPECT_EQ(random.range(0, 1), 0);
  for (int i = 0; i < 100; ++i) {
    // The width of this range does not fit in an int. The lower bound is written as a difference
    // because 2147483648 is no int literal to negate.
    int v = random.range(-2147483647 - 1, 2147483647);
    EXPECT_LT(v, 2147483647);
  }
}

TEST(Random, FloatRangesIncludeBothBounds) {
  engine::Random random(7);
  float lowest = 1, highest = 0;
  // About 20 of these draws should fall within 1e-4 of either end.
  for (int i = 0; i < 200000; ++i) {
    float v = random.range(0.0f, 1.0f);
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
  }
  EXPECT_LT(lowest, 1e-4f);
  EXPECT_GT(highest, 1 - 1e-4f);
}

TEST(Random, SeedingReplaysAndScopedSourcesRestore) {
  engine::Random::seedShared(99);
  std::vector<int> first, second;
  for (int i = 0; i < 10; ++i) first.push_back(engine::Random::shared().range(0, 1000));
  engine::Random::seedShared(99);
  for (int i = 0; i < 10; ++i) second.push_back(engine::Random::shared().range(0, 1000));
  EXPECT_EQ(first, second);

  struct Always3 : engine::RandomSource {
    int range(int, int) override { return 3; }
    float range(float a, float) override { return a; }
  } fixed;
  {
    engine::ScopedRandom scoped(fixed);
    EXPECT_EQ(engine::Random::shared().range(0, 100), 3);
  }
  EXPECT_NE(&engine::Random::shared(), &fixed);
}
