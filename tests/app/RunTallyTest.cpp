/*
 * Checks that tallies of single runs add up to the right totals line, and that a tally survives
 * being written as text and read back.
 */
#include <gtest/gtest.h>

#include "app/BotPlayer.h"
#include "app/RunTally.h"

namespace {

TEST(RunTally, SumsRunsButKeepsTheDeepestStage) {
  app::BotRunResult stalled;
  stalled.stages = 7;
  stalled.stalled = true;
  stalled.kills = 2;
  app::BotRunResult killed;
  killed.stages = 3;
  killed.died = true;
  killed.bossesBeaten = 1;
  killed.loots = 4;
  killed.kills = 1;
  app::BotRunResult won;
  won.stages = 13;
  won.won = true;
  won.bossesBeaten = 1;

  app::RunTally totals;
  // The deepest stage is the greatest of 7, 3 and 13, while the others are sums, such as kills 2 +
  // 1 + 0 = 3.
  totals.add(app::RunTally::of(stalled));
  totals.add(app::RunTally::of(killed));
  totals.add(app::RunTally::of(won));
  EXPECT_EQ(totals.line(), "deaths 1, victories 1, bosses beaten 2, deepest stage 13, kills 3, loots 4, stalls 1");
  EXPECT_EQ(app::RunTally().line(),
            "deaths 0, victories 0, bosses beaten 0, deepest stage 0, kills 0, loots 0, stalls 0");
}

TEST(RunTally, CrossesFromARunsProcessWhole) {
  app::RunTally tally{1, 0, 2, 13, 5, 6, 1};
  EXPECT_EQ(app::RunTally::decode(tally.encode()), tally);
  // A tally is seven whole numbers: six, eight or a letter among them must be refused rather than
  // read in part.
  for (const char* damaged : {"", "1 0 2 13 5 6", "1 0 2 13 5 6 1 9", "1 0 x 13 5 6 1"})
    EXPECT_FALSE(app::RunTally::decode(damaged)) << "\"" << damaged << "\"";
}

}  // namespace
