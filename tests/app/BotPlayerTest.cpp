#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "app/BotPlayer.h"
#include "engine/HeadlessRenderer.h"
#include "engine/Runtime.h"

namespace {

app::BotRunResult playOnce(std::uint64_t seed, int envSeed, int levelSeed, int turns) {
  engine::Runtime runtime;
  app::BotPlayer bot(seed, turns);
  bot.setRunSeeds(envSeed, levelSeed);
  return bot.play(runtime);
}

TEST(BotPlayer, ARunReplaysExactlyFromItsSeeds) {
  auto first = playOnce(3, 11, 12, 25);
  auto second = playOnce(3, 11, 12, 25);
  EXPECT_FALSE(first.hung) << first.ending;
  EXPECT_TRUE(first.violations.empty());
  EXPECT_EQ(first.envSeed, 11);
  EXPECT_EQ(first.levelSeed, 12);
  EXPECT_GE(first.stages, 1);
  EXPECT_EQ(std::tie(first.stages, first.turns, first.ending), std::tie(second.stages, second.turns, second.ending));
}

// Session 2026's first runs, as the suite's bot plays them: a hero boxed in on the bottom row
// by bushes and a goblin, and one who walks until the turn limit.
TEST(BotPlayer, AHeroWhomNothingAnswersHasStalled) {
  auto boxedIn = playOnce(2027, 1453742094, 1968531337, 60);
  EXPECT_TRUE(boxedIn.stalled);
  EXPECT_FALSE(boxedIn.hung);
  EXPECT_EQ(boxedIn.ending,
            "stalled at column 4, row 7: up forest_Goblin (a character he cannot strike), down the board's edge, "
            "left forest_Bush (he cannot pass it), right forest_Bush (he cannot pass it)");
  EXPECT_LT(boxedIn.turns, 60);

  auto walking = playOnce(2028, 1727825285, 1167994930, 60);
  EXPECT_FALSE(walking.stalled);
  EXPECT_EQ(walking.ending, "turn limit reached");
  EXPECT_EQ(walking.turns, 60);
  EXPECT_FALSE(walking.died);
}

TEST(BotPlayer, AFrameOfAPlayedGameIsNotBlank) {
  engine::Runtime runtime;
  app::BotPlayer bot(5, 3);
  bot.setRunSeeds(5, 7);
  bot.play(runtime);
  engine::HeadlessRenderer renderer(270, 480);
  ASSERT_TRUE(renderer.ok());
  renderer.drawScene(runtime);
  std::set<std::uint32_t> colours;
  for (int y = 0; y < renderer.height(); y += 6)
    for (int x = 0; x < renderer.width(); x += 6) {
      auto p = renderer.pixel(x, y);
      colours.insert((p.r << 16) | (p.g << 8) | p.b);
    }
  EXPECT_GT(colours.size(), 20u) << "the board, its squares and the hero make many colours";
}

}  // namespace
