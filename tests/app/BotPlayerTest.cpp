#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "app/BotPlayer.h"
#include "engine/HeadlessRenderer.h"
#include "engine/Runtime.h"
#include "turn/GameController.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"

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

// About half of session 2026's runs end with the hero boxed in, the others at the turn limit.
TEST(BotPlayer, AHeroWhomNothingAnswersHasStalled) {
  bool sawStall = false, sawTurnLimit = false;
  for (int index = 1; index <= 12 && !(sawStall && sawTurnLimit); ++index) {
    engine::Runtime runtime;
    auto [envSeed, levelSeed] = app::botRunSeeds(2026, index);
    app::BotPlayer bot(2026 + index, 60);
    bot.setRunSeeds(envSeed, levelSeed);
    auto run = bot.play(runtime);
    ASSERT_FALSE(run.hung) << run.ending;
    if (!run.stalled) {
      sawTurnLimit = sawTurnLimit || run.ending == "turn limit reached";
      continue;
    }
    sawStall = true;
    EXPECT_LT(run.turns, 60);
    const std::string beside = "[a-zA-Z_]+ \\((a character he cannot strike|he cannot pass it)\\)|the board's edge";
    EXPECT_THAT(run.ending, ::testing::MatchesRegex("stalled at column [0-5], row [0-7]: up (" + beside + "), down (" +
                                                    beside + "), left (" + beside + "), right (" + beside + ")"));
    // What the report says holds: beside the hero, only the edge, characters and what blocks.
    const world::Square* square = turn::GameController::instance()->Hero()->CurrentSquare();
    ASSERT_TRUE(square);
    for (const world::Square* next :
         {square->SquareAbove(), square->SquareBelow(), square->SquareLeft(), square->SquareRight()})
      EXPECT_TRUE(!next || next->Character() || (next->Element() && !next->IsWalkable())) << run.ending;
  }
  EXPECT_TRUE(sawStall);
  EXPECT_TRUE(sawTurnLimit);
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
