/*
 * Pins the order a seeded shuffle gives and the number of draws it takes, as both decide what
 * later users of the same source get.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "world/SeededRandom.h"
#include "world/StringHelper.h"

using world::SeededRandom;
using world::StringHelper;

TEST(StringHelperShuffleStrings, ThreePassesGiveTheKnownOrders) {
  struct Case {
    int32_t seed;
    std::vector<std::string> input;
    std::vector<std::string> expected;
    int32_t nextSample;  // what the source gives afterwards: 3 x (n - 1) draws were taken
  };
  const Case cases[] = {
      {1, {"a", "b", "c", "d"}, {"a", "d", "c", "b"}, 1379662799},
      {7, {"x", "y", "z", "u", "v", "w"}, {"v", "w", "z", "u", "y", "x"}, 863316912},
      {1, {"only"}, {"only"}, 534011718},  // nothing drawn: the first sample of seed 1
      {1, {}, {}, 534011718},
  };
  for (const auto& c : cases) {
    SeededRandom random(c.seed);
    std::vector<std::string> strings = c.input;
    StringHelper::ShuffleStrings(strings, random);
    EXPECT_EQ(strings, c.expected) << "seed " << c.seed;
    // Four strings take 3 x 3 = 9 draws, so this is the tenth sample; six strings take 15, so it
    // is the sixteenth.
    EXPECT_EQ(random.Sample(), c.nextSample) << "seed " << c.seed;
  }
}
