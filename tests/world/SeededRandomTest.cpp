/*
 * Pins the seeded generator to exact numbers, since stages and shuffles are reproducible only if
 * each draw is. Raw samples are checked first, then the doubles and ranged integers derived from
 * them. Several tests end with one more Sample() to prove how many draws the calls before it
 * consumed.
 */
#include <gtest/gtest.h>

#include <climits>
#include <vector>

#include "engine/base/Log.h"
#include "world/SeededRandom.h"

using world::SeededRandom;

namespace {

// Takes the generator by reference, so the caller's sequence moves on by count samples.
std::vector<int32_t> samples(SeededRandom& random, int count) {
  std::vector<int32_t> values;
  for (int i = 0; i < count; ++i) values.push_back(random.Sample());
  return values;
}

std::vector<int32_t> draws(SeededRandom& random, int32_t a, int32_t b, int count) {
  std::vector<int32_t> values;
  for (int i = 0; i < count; ++i) values.push_back(random.Next(a, b));
  return values;
}

struct KnownSequence {
  int32_t seed;
  std::vector<int32_t> first;
};

// Computed with an independent model of the classic method. Seeds whose magnitude is above
// 161803398 only come out right when the seeding wraps at 32 bits (third sample onwards).
const KnownSequence kKnownSequences[] = {
    {0, {1559595546, 1755192844, 1649316166, 1198642031, 442452829, 1200195957}},
    {1, {534011718, 237820880, 1002897798, 1657007234, 1412011072, 929393559}},
    {-1, {534011718, 237820880, 1002897798, 1657007234, 1412011072, 929393559}},
    {42, {1434747710, 302596119, 269548474, 1122627734, 361709742, 563913476}},
    {-42, {1434747710, 302596119, 269548474, 1122627734, 361709742, 563913476}},
    {161803398, {1639093931, 386245568, 1693263304, 12808401, 104424774, 397011214}},
    {161803399, {613510103, 1016357251, 1046844936, 471173604, 1073983017, 126208816}},
    {1000000000, {1965755388, 874852998, 527432995, 308392674, 2086242696, 518533828}},
    {-1000000000, {1965755388, 874852998, 527432995, 308392674, 2086242696, 518533828}},
    {INT_MAX, {1559595546, 1755192844, 1649316172, 1198642031, 442452829, 1200195955}},
    {-INT_MAX, {1559595546, 1755192844, 1649316172, 1198642031, 442452829, 1200195955}},
    {INT_MIN, {1559595546, 1755192844, 1649316172, 1198642031, 442452829, 1200195955}},
};

}  // namespace

TEST(SeededRandom, FirstSamplesMatchTheClassicMethod) {
  for (const auto& known : kKnownSequences) {
    SeededRandom random(known.seed);
    EXPECT_EQ(samples(random, 6), known.first) << "seed " << known.seed;
  }
}

TEST(SeededRandom, LongRunsGoRoundTheRingCorrectly) {
  SeededRandom random(12345);
  std::vector<int32_t> values = samples(random, 1000);
  // Index 55 is the 56th sample, the first one drawn after a full turn of the 55-entry ring.
  EXPECT_EQ(values[55], 1153550655);
  EXPECT_EQ(values[99], 1321805946);
  EXPECT_EQ(values[999], 2049902860);

  SeededRandom lowest(INT_MIN);
  EXPECT_EQ(samples(lowest, 1000)[999], 1295831522);
}

TEST(SeededRandom, NextDoubleMultipliesByTheReciprocal) {
  SeededRandom first(0);
  // The first sample of seed 0 scaled down: 1559595546 x (1 / 2147483647).
  EXPECT_EQ(first.NextDouble(), 0.7262432699679598);

  // The 16th sample of seed 0 is one where a division would differ in the last bit.
  SeededRandom random(0);
  for (int i = 0; i < 15; ++i) random.Sample();
  EXPECT_EQ(random.NextDouble(), 0.030366990729406004);
}

TEST(SeededRandom, NextStaysInItsRangeAndTruncates) {
  SeededRandom seed0(0);
  // The scaled sample times the width, cut to an integer: 0.726 x 100 gives 72.
  EXPECT_EQ(draws(seed0, 0, 100, 6), (std::vector<int32_t>{72, 81, 76, 55, 20, 55}));

  SeededRandom seed1(1);
  // The cut comes before the lower bound is added. The first sample scales to 0.2487 x 4 = 0.995,
  // cut to 0, giving -2; adding -2 first would leave -1.005, cut to -1.
  EXPECT_EQ(draws(seed1, -2, 2, 8), (std::vector<int32_t>{-2, -2, -1, 1, 0, -1, -1, 1}));
}

TEST(SeededRandom, EmptyAndSingleRangesStillConsumeASample) {
  SeededRandom random(1);
  EXPECT_EQ(draws(random, 0, 1, 3), (std::vector<int32_t>{0, 0, 0}));
  // Equal bounds return that bound but still use up the fourth sample, hence the fifth one below.
  EXPECT_EQ(random.Next(7, 7), 7);
  EXPECT_EQ(random.Sample(), 1412011072);  // the fifth sample of seed 1
}

TEST(SeededRandom, ReversedBoundsAreLoggedAndDrawNothing) {
  engine::LogCapture capture;
  SeededRandom random(1);
  // Returns the lower bound and leaves the generator untouched, so the next sample is still the
  // first of seed 1.
  EXPECT_EQ(random.Next(5, 4), 5);
  EXPECT_TRUE(capture.contains(engine::LogLevel::Error, "above upper bound"));
  EXPECT_EQ(random.Sample(), 534011718);
}
