/*
 * Checks the exact text app::describeRun makes of a run's result: one line for a plain run, and
 * indented lines below it when there is more to tell.
 */
#include <gtest/gtest.h>

#include "app/BotPlayer.h"
#include "app/RunReport.h"

namespace {

TEST(RunReport, ARunLineEndsWithHowTheRunEndedAndIndentsWhatMoreItTells) {
  app::BotRunResult killed;
  killed.envSeed = 5;
  killed.levelSeed = 7;
  killed.stages = 3;
  killed.turns = 21;
  killed.kills = 2;
  killed.loots = 4;
  killed.ending = "killed by forest_Goblin";
  EXPECT_EQ(app::describeRun(1, killed), "run 1: seeds 5,7 stages 3 turns 21 kills 2 loots 4 killed by forest_Goblin");

  // Fields left unset show as zeros. The detail comes before the violation, which gets its own
  // prefix, and no line break ends the text.
  app::BotRunResult stalled;
  stalled.ending = "stalled";
  stalled.endingDetail = "stalled at column 2, row 7: up forest_Oak (he cannot pass it), ...";
  stalled.violations = {"two characters on one square, forest_Goblin among them"};
  EXPECT_EQ(app::describeRun(12, stalled),
            "run 12: seeds 0,0 stages 0 turns 0 kills 0 loots 0 stalled\n"
            "  stalled at column 2, row 7: up forest_Oak (he cannot pass it), ...\n"
            "  invariant broken: two characters on one square, forest_Goblin among them");
}

}  // namespace
