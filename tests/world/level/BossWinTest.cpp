/*
 * Calls LevelManager::BossWin on a test board and follows what comes after: the chest or the award
 * stage, the hero's animated state, the sounds and the next cycle's random draws. Run comes first,
 * since it makes the seed, the manager and the board. Wait then steps the runtime so that the
 * timed parts happen, and context.calls shows what was asked of the game.
 */
#include <gtest/gtest.h>

#include "StageFixture.h"
#include "world/level/BossWinCelebration.h"

namespace {

class BossWinTest : public leveltest::StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    context.AddCharacter("Forest", "forest_Boss", 1, 0,
                         R"(, {"type": "Boss", "bossLevels": ["Forest/BossLevels/forest_BossLevel"],
                               "awardLevel": "Forest/BossLevels/forest_AwardLevel"})");
  }
  // Takes boss ids separated by commas; with a single id, the first victory is already the last.
  void Run(const std::string& bosses) {
    seed = std::make_unique<world::RunSeed>(1, "base_Hero", "Forest", bosses, 7, 3);
    manager = std::make_unique<world::LevelManager>();
    MakeBoard();
  }
  void Wait(double seconds) {
    // Steps whole frames of 1/60 second: 0.5 seconds is 30 steps. The added 0.5 rounds to the
    // nearest frame, where a bare cast would drop one if the product fell just short.
    for (int frame = 0; frame < static_cast<int>(seconds * 60 + 0.5); ++frame) runtime.step(1.0 / 60);
  }
  world::Square* BossSquare() { return grid->Square(2, 3); }
};

TEST_F(BossWinTest, ABossBeforeTheLastLeavesAChestThatShowsItselfAfterAMoment) {
  context.AddCharacter("Forest", "forest_Troll", 1, 0, R"(, {"type": "Boss", "bossLevels": ["Forest/BossLevels/forest_BossLevel"]})");
  Run("forest_Boss,forest_Troll");
  context.stage = 12;
  seed->Reinit(12);
  manager->NewLevel(12);
  manager->BossWin(BossSquare());
  EXPECT_EQ(manager->NumBoss(), 1);
  EXPECT_FALSE(manager->IsAwardLevel());
  auto* chest = BossSquare()->Element();
  ASSERT_TRUE(chest);
  EXPECT_EQ(chest->Id(), "base_BossChest");
  EXPECT_FALSE(chest->object()->activeSelf()) << "hidden at once";
  EXPECT_TRUE(context.hero->IsAnimated());
  EXPECT_EQ(context.calls, (std::vector<std::string>{"Tutorial BossChest", "StopMusic"}));

  Wait(0.5);
  EXPECT_TRUE(chest->object()->activeSelf());
  EXPECT_EQ(context.calls.back(), "Sound BossWin");
  EXPECT_TRUE(context.hero->IsAnimated());
  Wait(1.0);
  EXPECT_FALSE(context.hero->IsAnimated());
  EXPECT_EQ(context.calls.back(), "Music Forest");
}

TEST_F(BossWinTest, TheLastBossUnlocksTheStageAndLeavesNoChest) {
  Run("forest_Boss");
  manager->BossWin(BossSquare());
  EXPECT_TRUE(manager->IsAwardLevel());
  EXPECT_FALSE(BossSquare()->Element());
  EXPECT_EQ(context.calls.front(), "UnlockLevel");
  Wait(1.5);
  EXPECT_FALSE(context.hero->IsAnimated());
}

// After the last boss the environment's music comes back on the boss stage, but not over the
// award stage's own music when the hero has climbed to it during the pause.
TEST_F(BossWinTest, ThePauseEndsWithTheEnvironmentsMusicUnlessTheAwardStageHasBegun) {
  for (bool climbs : {false, true}) {
    Run("forest_Boss");
    context.stage = 12;
    seed->Reinit(12);
    manager->NewLevel(12);
    manager->BossWin(BossSquare());
    Wait(0.5);
    if (climbs) {
      context.stage = 13;
      seed->Reinit(13);
      manager->NewLevel(13);
      ASSERT_EQ(manager->CurrentLevel()->Template()->Name(), "forest_AwardLevel");
    }
    // Cleared halfway, so the comparison sees only what the end of the pause asks for.
    context.calls.clear();
    Wait(1.0);
    EXPECT_FALSE(context.hero->IsAnimated());
    EXPECT_EQ(context.calls, climbs ? std::vector<std::string>{} : std::vector<std::string>{"Music Forest"})
        << (climbs ? "on the award stage" : "on the boss stage");
    // The old board must be gone before the next pass calls Run, which makes another.
    grid->object()->destroy();
    runtime.destroyPending();
  }
}

TEST_F(BossWinTest, TheHeroIsFreedEvenWhenTheCelebrationIsCutShort) {
  Run("forest_Boss");
  manager->BossWin(BossSquare());
  ASSERT_TRUE(context.hero->IsAnimated());
  Wait(0.5);
  // BossWin creates this object itself, so the test can reach it only by name.
  engine::Object* host = runtime.findByName("BossWin");
  ASSERT_TRUE(host);
  host->destroy();
  runtime.destroyPending();
  EXPECT_FALSE(context.hero->IsAnimated());
}

TEST_F(BossWinTest, TheHeroIsFreedWhenTheCelebrationsRoutineIsStopped) {
  Run("forest_Boss");
  manager->BossWin(BossSquare());
  Wait(0.5);
  engine::Object* host = runtime.findByName("BossWin");
  ASSERT_TRUE(host);
  // The host object stays alive here, so the release cannot rely on its destruction, and it must
  // come without another frame.
  host->getComponent<world::BossWinCelebration>()->stopAllRoutines();
  EXPECT_FALSE(context.hero->IsAnimated());
}

TEST_F(BossWinTest, TheNextCyclesPlanIsDrawnWhereTheBossStageLeftTheSource) {
  Run("forest_Boss");
  seed->Reinit(12);
  world::SeededRandom& environment = seed->RandomEnvironments();
  environment.Sample();  // a draw the boss stage made
  manager->BossWin(nullptr);
  // Stage 12 seeds its source with the 7 given in Run plus 12, so 19. The replay skips the stage's
  // one draw and the six of the plan, and the eighth draws must then agree.
  world::SeededRandom replay(7 + 12);
  replay.Sample();
  for (int draw = 0; draw < 6; ++draw) replay.Sample();
  EXPECT_EQ(environment.Sample(), replay.Sample()) << "six plan draws after the stage's own";
}

}  // namespace
