#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "app/BotPlayer.h"
#include "engine/DrawList.h"
#include "engine/HeadlessRenderer.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "support/TempDataFolder.h"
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
  EXPECT_EQ(std::tie(first.stages, first.turns, first.loots, first.ending),
            std::tie(second.stages, second.turns, second.loots, second.ending));
}

// Seeds whose opening level has loot in the bot's way.
TEST(BotPlayer, TheHeroPicksUpTheLootHeWalksOnto) {
  auto run = playOnce(2036, 1955477129, 411076431, 60);
  EXPECT_FALSE(run.hung) << run.ending;
  EXPECT_GT(run.loots, 0);
}

// Session 2033's runs go on until the storm overtakes the bot, which lingers: the hero strikes
// the characters beside him, so he is seldom boxed in. A run that does stall reports what
// hems him in, and that report holds.
TEST(BotPlayer, AHeroWhomNothingAnswersHasStalled) {
  bool sawPlayOn = false;
  for (int index = 1; index <= 12; ++index) {
    engine::Runtime runtime;
    auto [envSeed, levelSeed] = app::botRunSeeds(2033, index);
    app::BotPlayer bot(2033 + index, 60);
    bot.setRunSeeds(envSeed, levelSeed);
    auto run = bot.play(runtime);
    ASSERT_FALSE(run.hung) << run.ending;
    if (!run.stalled) {
      sawPlayOn = sawPlayOn || run.ending == "turn limit reached" || run.ending == "killed by Storm";
      continue;
    }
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
  EXPECT_TRUE(sawPlayOn);
}

// What a run leaves behind: its result, the frame and the picture of every hero turn, the
// clock at the end and the engine source's next draw.
struct RunTrace {
  app::BotRunResult result;
  std::vector<std::pair<std::int64_t, std::uint64_t>> turns;
  std::int64_t frames = 0;
  double time = 0;
  int nextDraw = 0;
};

// The picture, without the renderers' creation numbers (they count on from run to run).
std::uint64_t pictureHash(const engine::Runtime& runtime) {
  const engine::DrawList shown = engine::DrawList::build(runtime);
  engine::DrawList picture;
  for (engine::DrawItem item : shown.items()) {
    item.serial = 0;
    picture.add(std::move(item));
  }
  return picture.hash();
}

RunTrace playTraced(bool skipIdleFrames) {
  testsupport::TempDataFolder folder;  // both runs see the prompts as new
  engine::Runtime runtime;
  app::BotPlayer bot(8, 30);
  bot.setRunSeeds(21, 22);
  bot.setSkipIdleFrames(skipIdleFrames);
  RunTrace trace;
  engine::ScopedConnection<> turnStart(turn::GameController::OnHeroTurnStart, [&] {
    trace.turns.emplace_back(runtime.clock().frameCount(), pictureHash(runtime));
  });
  trace.result = bot.play(runtime);
  trace.frames = runtime.clock().frameCount();
  trace.time = runtime.clock().time();
  trace.nextDraw = engine::Random::shared().range(0, 1 << 30);
  return trace;
}

TEST(BotPlayer, SkippingIdleFramesPlaysTheSameRunDrawForDraw) {
  RunTrace stepped = playTraced(false);
  RunTrace skipped = playTraced(true);
  ASSERT_GT(stepped.turns.size(), 10u) << stepped.result.ending;
  EXPECT_EQ(skipped.turns, stepped.turns);
  EXPECT_EQ(std::tie(skipped.result.stages, skipped.result.turns, skipped.result.ending, skipped.frames,
                     skipped.nextDraw),
            std::tie(stepped.result.stages, stepped.result.turns, stepped.result.ending, stepped.frames,
                     stepped.nextDraw));
  EXPECT_EQ(skipped.time, stepped.time) << "the clock sums the same steps";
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
