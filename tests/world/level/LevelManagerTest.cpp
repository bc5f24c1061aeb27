/*
 * Checks how LevelManager turns a seeded run into a plan of environments, a level for the stage at
 * hand and a boss on the twelfth stage. The tests that play a run create a RunSeed first and then
 * a LevelManager, which finds that run without being passed it. Stages go through the fixture's
 * Stage, which sets the stage number, re-seeds and asks for the level. Results are compared by
 * name and often by the number of samples taken from the two random sources, because one draw more
 * or less would shift the choices that follow it.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "world/RunSeed.h"
#include "world/SeededRandom.h"
#include "world/StringHelper.h"
#include "world/level/LevelHelper.h"
#include "world/level/LevelManager.h"
#include "LevelFixture.h"

using world::EnvironmentPart;
using world::LevelManager;
using world::RunSeed;
using world::SeededRandom;

namespace {

// True when the source's next sample is the one a fresh source of that seed gives after
// `draws` samples: every Next and seeded Choose takes exactly one.
bool drewExactly(SeededRandom& source, int seed, int draws) {
  // The check itself takes a sample from the source under test, so a second check on the same
  // source would be off by one. With `draws` at 0 it shows that nothing was drawn since the source
  // was seeded.
  SeededRandom expected(seed);
  for (int i = 0; i < draws; ++i) expected.Sample();
  return source.Sample() == expected.Sample();
}

class LevelManagerTest : public leveltest::LevelTest {
 protected:
  void SetUp() override {
    LevelTest::SetUp();
    // Both the boss level and the award level lie in the forest. That makes the forest the
    // environment that follows a plan's last part, which decides whether that part gets an ending
    // level.
    context.AddBoss("forest_Boss", R"(["Forest/BossLevels/forest_BossLevel"])",
                    "Forest/BossLevels/forest_AwardLevel");
  }
  // Stage change as the game controller makes it.
  void Stage(RunSeed& seed, LevelManager& manager, int stage) {
    // NewLevel draws from the sources that Reinit has just set to the run's seeds plus the stage
    // number, so it has to come last. With environment seed 5, stage 3 draws from a source seeded
    // with 8.
    context.stage = stage;
    seed.Reinit(stage);
    manager.NewLevel(stage);
  }
  std::string LevelName(const LevelManager& manager) {
    // A stage without templates has a null current level, so the name is read only after that
    // check.
    return manager.CurrentLevel() ? manager.CurrentLevel()->Template()->Name() : "(none)";
  }
};

TEST_F(LevelManagerTest, LoadsEveryBoxInOrderAndGroupsTemplatesByEnvironment) {
  RunSeed seed(1, "base_Hero", "Village,Forest", "forest_Boss", 1, 2);
  LevelManager manager;
  EXPECT_EQ(manager.BoxIds(), (std::vector<std::string>{"Village", "Forest"}));
  EXPECT_EQ(manager.EnvironmentIds(), (std::vector<std::string>{"Village", "Forest"}));
  std::vector<std::string> forest;
  for (const auto& level : manager.Levels("Forest")) forest.push_back(level->Name());
  EXPECT_EQ(forest, (std::vector<std::string>{"forest_AfterVillage", "forest_Ending", "forest_Full",
                                              "forest_Middle", "forest_Opening"}));
  // An environment outside the run's boxes gives an empty list, not an error.
  EXPECT_TRUE(manager.Levels("Mine").empty());
}

TEST_F(LevelManagerTest, BoxIdsThatAreNotPlainNamesAreNeverTurnedIntoPaths) {
  engine::LogCapture log;
  // The list splits into a path, the plain name Forest and an empty piece after the last comma.
  // The first and the last are refused with one error each, which makes the two errors counted
  // below.
  RunSeed seed(1, "", "../levels/Forest,Forest,", "forest_Boss", 1, 2);
  LevelManager manager;
  EXPECT_EQ(manager.EnvironmentIds(), (std::vector<std::string>{"Forest"}));
  EXPECT_EQ(log.count(engine::LogLevel::Error), 2);
}

TEST_F(LevelManagerTest, ThePlanIsThreePartsDrawnOnTheEnvironmentSource) {
  struct Case {
    int envSeed;
    std::vector<EnvironmentPart> plan;
  };
  for (const auto& c : {Case{12345, {{"Forest", 2}, {"Mine", 3}, {"Mine", 3}}},
                        Case{1000000000, {{"Mine", 3}, {"Forest", 3}, {"Mine", 3}}}}) {
    // The environment seed is the fifth argument and the level seed the sixth. There is no Reinit
    // here, so the plan is drawn from the environment seed exactly as given.
    RunSeed seed(1, "", "Forest,Village,Mine", "forest_Boss", c.envSeed, 0);
    LevelManager manager;
    EXPECT_EQ(manager.EnvironmentParts(), c.plan) << c.envSeed;
    // One boss: no shuffle draw; the plan takes six.
    EXPECT_TRUE(drewExactly(seed.RandomEnvironments(), c.envSeed, 6));
  }
}

TEST_F(LevelManagerTest, TheNewestBossComesLastUnlessTheHeroHasBeatenIt) {
  for (bool beaten : {false, true}) {
    // The context has to know the beaten bosses before the manager is built, since the constructor
    // already settles the boss order.
    context.defeated = beaten ? std::vector<std::string>{"d"} : std::vector<std::string>{};
    RunSeed seed(1, "base_Hero", "Forest", "a,b,c,d", 77, 0);
    LevelManager manager;
    std::vector<std::string> expected{"a", "b", "c", "d"};
    // Shuffling is the first thing drawn on the environment source, so a fresh source with the
    // same seed reproduces it.
    SeededRandom source(77);
    if (beaten) {
      world::StringHelper::ShuffleStrings(expected, source);
    } else {
      // The newest boss is taken out before the shuffle, not moved afterwards: the shuffle then
      // sees three names and uses fewer draws.
      expected.pop_back();
      world::StringHelper::ShuffleStrings(expected, source);
      expected.push_back("d");
    }
    EXPECT_EQ(manager.BossIds(), expected);
    // Shuffling four names takes 9 samples and three names take 6. With six more for the plan that
    // makes 15 when the boss is beaten and 12 when not.
    EXPECT_TRUE(drewExactly(seed.RandomEnvironments(), 77, (beaten ? 9 : 6) + 6));
  }
}

TEST_F(LevelManagerTest, EachStageTakesTheTemplateItsPlaceInThePartWants) {
  RunSeed seed(1, "", "Forest,Village", "forest_Boss", 5, 9);
  LevelManager manager;
  // Replaces the drawn plan with a fixed one: forest on stages 1 to 3, village on 4 to 6, forest
  // again on 7 to 10. Stage 11 is then past the plan and stage 12 is the boss's.
  manager.SetEnvironmentParts({{"Forest", 3}, {"Village", 3}, {"Forest", 4}});
  std::vector<std::string> announced;
  engine::ScopedConnection<const std::string&> listen(
      LevelManager::OnEnvironmentChange, [&](const std::string& env) { announced.push_back(env); });

  for (int stage = 1; stage <= 12; ++stage) {
    // Emptied before the stage change, so that the size checked below counts the announcements of
    // this stage alone.
    announced.clear();
    Stage(seed, manager, stage);
    const auto& level = *manager.CurrentLevel()->Template();
    SCOPED_TRACE("stage " + std::to_string(stage) + ": " + level.Name());
    // The parts begin at 1, 1 + 3 = 4 and 4 + 3 = 7. The boss stage announces nothing here,
    // because the forest is already the current environment.
    const bool opens = stage == 1 || stage == 4 || stage == 7;
    EXPECT_EQ(announced.size(), opens ? 1u : 0u);
    switch (stage) {
      case 1: EXPECT_EQ(level.Name(), "forest_Opening"); break;  // "OnlyForStarting" fits here
      case 3: EXPECT_TRUE(level.IsEndingLevel()); break;         // the village follows
      case 4: EXPECT_EQ(level.Name(), "village_Gate"); break;
      case 6: EXPECT_TRUE(level.IsEndingLevel()); break;
      case 7: EXPECT_EQ(level.Name(), "forest_AfterVillage"); break;
      case 10:  // the boss's first level is in the forest too: not an ending
      case 11:  // past the plan: an ordinary level of the boss level's environment
        EXPECT_TRUE(level.IsMiddleLevel());
        break;
      case 12: EXPECT_EQ(level.Name(), "forest_BossLevel"); break;
      default: EXPECT_TRUE(level.IsMiddleLevel()); break;
    }
    EXPECT_EQ(manager.CurrentEnvironment(), stage >= 4 && stage <= 6 ? "Village" : "Forest");
  }
  ASSERT_TRUE(manager.CurrentBoss());
  EXPECT_EQ(manager.CurrentBoss()->id, "forest_Boss");
  // The boss stage draws its boss level on the level source and nothing on the other.
  EXPECT_TRUE(drewExactly(seed.RandomLevelGeneration(), 9 + 12, 1));
  // The stage number is added to both run seeds: the level source started from 21 and this one
  // from 17. Its first sample is still unused, so the boss stage made no template draw.
  EXPECT_TRUE(drewExactly(seed.RandomEnvironments(), 5 + 12, 0));
}

TEST_F(LevelManagerTest, APartFollowedByTheSameEnvironmentDoesNotEndIt) {
  RunSeed seed(1, "", "Mine", "forest_Boss", 5, 9);
  LevelManager manager;
  // Stage 2 is the last of the first part and stage 3 the first of the second, but the environment
  // stays the same across that border.
  manager.SetEnvironmentParts({{"Mine", 2}, {"Mine", 3}, {"Mine", 3}});
  int announced = 0;
  engine::ScopedConnection<const std::string&> listen(LevelManager::OnEnvironmentChange,
                                                      [&](const std::string&) { ++announced; });
  for (int stage = 1; stage <= 3; ++stage) {
    Stage(seed, manager, stage);
    // Stage 1 opens (a first draw and one more); later ones keep the fitting first draw.
    EXPECT_TRUE(drewExactly(seed.RandomEnvironments(), 5 + stage, stage == 1 ? 2 : 1));
  }
  // Only stage 1 announces. Entering the second part on stage 3 is no change of environment.
  EXPECT_EQ(announced, 1);
}

TEST_F(LevelManagerTest, APartEndsOnlyBeforeAnotherEnvironmentTheBossLevelsOneIncluded) {
  // The village's gate opens and ends it, its square stands in the middle; the boss's first
  // level is in the forest.
  RunSeed seed(1, "", "Forest,Village", "forest_Boss", 5, 9);
  LevelManager manager;
  // The parts end on stages 3, 6 and 10. Only the last is followed by another environment, so
  // stages 3 and 6 keep the square and stage 10 gets the gate.
  manager.SetEnvironmentParts({{"Village", 3}, {"Village", 3}, {"Village", 4}});
  for (int stage = 1; stage <= 10; ++stage) {
    Stage(seed, manager, stage);
    EXPECT_EQ(LevelName(manager), stage == 1 || stage == 10 ? "village_Gate" : "village_Square") << "stage " << stage;
  }
}

TEST_F(LevelManagerTest, WithoutAFittingTemplateTheLastOfTheBoundedRedrawsIsUsed) {
  RunSeed seed(1, "", "Forest,Mine", "forest_Boss", 5, 9);
  LevelManager manager;
  manager.SetEnvironmentParts({{"Mine", 2}, {"Forest", 3}, {"Forest", 4}});
  Stage(seed, manager, 1);
  Stage(seed, manager, 2);
  // The forest opens after the mine on stage 3: no forest template may open it.
  Stage(seed, manager, 3);
  EXPECT_EQ(manager.CurrentEnvironment(), "Forest");
  // Repeats the draws of stage 3 on a source seeded with 5 + 3 = 8.
  SeededRandom replay(5 + 3);
  const auto& forest = manager.Levels("Forest");
  world::LevelTemplatePtr last;
  // One first draw plus the allowed redraws. None of them fits, so the loop keeps overwriting
  // `last` and ends with the template the manager has to settle for.
  for (int draw = 0; draw < 1 + LevelManager::kMaxRedraws; ++draw)
    last = forest[replay.Next(0, static_cast<int>(forest.size()))];
  EXPECT_EQ(manager.CurrentLevel()->Template(), last);
  // Equal next samples show that the manager stopped at the bound and drew nothing after it.
  EXPECT_EQ(seed.RandomEnvironments().Sample(), replay.Sample());
}

TEST_F(LevelManagerTest, TwentyFourStagesWithOneBossDeath) {
  context.AddBoss("forest_Troll", R"(["Forest/BossLevels/forest_BossLevel"])",
                  "Forest/BossLevels/forest_AwardLevel");
  RunSeed seed(1, "base_Hero", "Forest,Village,Mine", "forest_Boss,forest_Troll", 2024, 7);
  LevelManager manager;
  std::vector<std::string> stages;
  for (int stage = 1; stage <= 24; ++stage) {
    Stage(seed, manager, stage);
    stages.push_back(manager.CurrentEnvironment() + " " + LevelName(manager) +
                     (world::LevelHelper::IsBossLevel() ? " boss" : ""));
    // The win is reported after stage 12 has been recorded and before stage 13 is made, so the new
    // plan is ready for the first stage of the second cycle.
    if (stage == 12) manager.BossWin(nullptr);
  }
  EXPECT_EQ(manager.NumBoss(), 1);
  EXPECT_FALSE(manager.IsAwardLevel());
  // In the second cycle the parts take stages 13 and 14, 15 to 17 and 18 to 20. Stages 21 to 23
  // are past the plan and use the boss level's environment, and 21 still gets an opening level
  // because it comes after the village.
  const std::vector<std::string> expected{
      "Forest forest_Opening",   "Forest forest_Middle",      "Forest forest_Ending",
      "Village village_Gate",    "Village village_Square",    "Village village_Gate",
      "Forest forest_AfterVillage", "Forest forest_Middle",   "Forest forest_Full",
      "Forest forest_Middle",    "Forest forest_Middle",      "Forest forest_BossLevel boss",
      // the boss falls: a new plan for the second cycle
      "Village village_Gate",    "Village village_Gate",      "Mine mine_Shaft",
      "Mine mine_Shaft",         "Mine mine_Shaft",           "Village village_Gate",
      "Village village_Square",  "Village village_Gate",      "Forest forest_AfterVillage",
      "Forest forest_Middle",    "Forest forest_Full",        "Forest forest_BossLevel boss",
  };
  EXPECT_EQ(stages, expected);
  // One win moves the run on to index 1 of the boss order, and that boss is the one met on stage
  // 24.
  EXPECT_EQ(manager.CurrentBoss()->id, manager.BossIds()[1]);
}

TEST_F(LevelManagerTest, AfterTheLastBossComesTheAwardStage) {
  RunSeed seed(1, "", "Forest", "forest_Boss", 5, 9);
  LevelManager manager;
  manager.SetEnvironmentParts({{"Forest", 3}, {"Forest", 4}, {"Forest", 4}});
  for (int stage = 1; stage <= 12; ++stage) Stage(seed, manager, stage);
  // The run has a single boss, so this win makes the award stage due at once, before stage 13 is
  // asked for.
  manager.BossWin(nullptr);
  EXPECT_TRUE(manager.IsAwardLevel());
  EXPECT_TRUE(world::LevelHelper::IsAwardLevel());
  Stage(seed, manager, 13);
  EXPECT_EQ(LevelName(manager), "forest_AwardLevel");
  EXPECT_EQ(context.awardMusic.size(), 1u);
  EXPECT_TRUE(drewExactly(seed.RandomEnvironments(), 5 + 13, 0));
}

TEST_F(LevelManagerTest, ABossThatCannotBeHadLeavesAnOrdinaryStage) {
  for (const char* boss : {"forest_Nobody", "forest_Plain", "forest_NoLevels"}) {
    // Three ways to have no usable boss: an id without a template, a template without a boss
    // component, and a boss whose level list is empty.
    context.characters["forest_Plain"] = engine::Template::parse(R"({"name": "forest_Plain"})", "plain");
    context.AddBoss("forest_NoLevels", "[]", "");
    engine::LogCapture log;
    RunSeed seed(1, "", "Forest", boss, 5, 9);
    LevelManager manager;
    manager.SetEnvironmentParts({{"Forest", 3}, {"Forest", 4}, {"Forest", 4}});
    for (int stage = 1; stage <= 12; ++stage) Stage(seed, manager, stage);
    SCOPED_TRACE(boss);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, boss));
    EXPECT_TRUE(manager.StageBossMissing());
    EXPECT_FALSE(world::LevelHelper::IsBossLevel());
    EXPECT_EQ(manager.CurrentEnvironment(), "Forest");
    EXPECT_TRUE(manager.CurrentLevel()->Template()->IsMiddleLevel());
    // The boss-level draw is still made.
    SeededRandom level(9 + 12);
    // Skips the sample spent on the boss level. If the manager left that draw out when the boss is
    // missing, the next samples would differ.
    level.Sample();
    EXPECT_EQ(seed.RandomLevelGeneration().Sample(), level.Sample());
  }
}

TEST_F(LevelManagerTest, NoTemplatesAtAllIsLoggedAndTheRunGoesOn) {
  engine::LogCapture log;
  RunSeed seed(1, "", "Nowhere", "forest_Boss", 5, 9);
  LevelManager manager;
  Stage(seed, manager, 1);
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Il n'y a pas d'environnements !"));
  // The level stays null, so users of CurrentLevel must be ready for that.
  EXPECT_EQ(manager.CurrentLevel(), nullptr);
  // The template draw is made all the same.
  EXPECT_TRUE(drewExactly(seed.RandomEnvironments(), 5 + 1, 1));
}

TEST(LevelHelper, BossStagesAreTheMultiplesOfTwelve) {
  // Zero and -12 also divide by twelve without remainder, yet neither is a boss stage: the number
  // has to be positive too.
  for (auto [stage, boss] : std::vector<std::pair<int, bool>>{
           {0, false}, {1, false}, {11, false}, {12, true}, {13, false}, {24, true}, {-12, false}})
    EXPECT_EQ(world::LevelHelper::IsBossLevel(stage), boss) << stage;
}

}  // namespace
