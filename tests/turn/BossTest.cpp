/*
 * Checks the health a boss has once it has spawned and what its death does to the board and the
 * run. The first fixture builds a boss from a sheet; the second adds a run context, a level plan
 * and recorded analytics, so that one Death event can be followed through the other characters,
 * the boss's square, the saved count, the analytics and the stage.
 */
#include <memory>

#include "engine/platform/RecordingAnalytics.h"
#include "services/save/TotalDefeatedBossesSaveHelper.h"
#include "turn/TurnFixture.h"
#include "turn/characters/Boss.h"
#include "world/RunSeed.h"
#include "world/level/LevelManager.h"

namespace turntest {
namespace {

class BossTest : public TurnTest {
 protected:
  world::GridWorld* grid = Board(6, 8);

  // Spawn is not fired here: a test that wants the starting health worked out fires it itself.
  world::InGameEntity* MakeBoss(int health, int col = 2, int row = 3) {
    Sheet sheet{"test_Boss"};
    sheet.health = health;
    auto* boss = Computer(grid, col, row, sheet);
    boss->object()->addComponent<turn::Boss>();
    return boss;
  }
};

// Expected is the larger of the sheet's health and 4, plus 5 for each boss beaten: 8 with two
// beaten gives 8 + 10 = 18, and 2 with three beaten gives 4 + 15 = 19.
TEST_F(BossTest, ABossGainsFiveHealthPerBossBeatenAndNeverStartsBelowFourMore) {
  const struct {
    int health;
    int beaten;
    int expected;
  } cases[] = {{8, 0, 8}, {8, 1, 13}, {8, 2, 18}, {8, 3, 23}, {2, 0, 4}, {2, 1, 9}, {2, 2, 14}, {2, 3, 19}};
  for (const auto& c : cases) {
    SCOPED_TRACE("health " + std::to_string(c.health) + ", bosses beaten " + std::to_string(c.beaten));
    game.numBoss = c.beaten;
    auto* boss = MakeBoss(c.health);
    boss->FireEvent("Spawn");
    EXPECT_EQ(HealthOf(boss)->Health(), c.expected);
    EXPECT_EQ(HealthOf(boss)->HealthMax(), c.expected);
    // Every case uses the same square, so the boss is taken off the manager's list and destroyed
    // before the next is made.
    manager->RemoveIACharacter(boss);
    boss->Destroy();
    runtime.destroyPending();
  }
}

// The run's level plan with this boss as its only one, so its death unlocks the award stage.
struct RunWithOneBoss : FakeGameContext {
  int unlocked = 0;
  void UnlockLevel() override { ++unlocked; }
};

class BossDeathTest : public BossTest {
 protected:
  // Must be declared before scopedRun, which is built from it and has to be destroyed first.
  RunWithOneBoss run;
  world::ScopedGameContext scopedRun{run};
  world::RunSeed seed{1, "base_Hero", "Forest", "test_Boss", 7, 3};
  world::LevelManager levels;
  engine::RecordingAnalytics analytics;
};

TEST_F(BossDeathTest, ABossDeathKillsHostileCreaturesDestroysWhatItStoodOnAndRecordsTheWin) {
  // Handles can still be asked after the death whether their entity exists, where a plain pointer
  // would dangle.
  engine::Handle<world::InGameEntity> hero = HeroAt(grid, 0, 7);
  run.hero = hero.get();
  run.stage = 12;
  auto* boss = MakeBoss(8);
  engine::Handle<world::InGameEntity> goblin = Computer(grid, 4, 4, {"test_Goblin"});
  Sheet villager{"test_Villager"};
  villager.human = true;
  villager.creature = false;
  engine::Handle<world::InGameEntity> human = Computer(grid, 5, 5, villager);
  engine::Handle<world::InGameEntity> pet = Computer(grid, 1, 1, {"test_Pet"});
  // Only this friendship sets the pet apart from the goblin, as both are creatures.
  pet->object()->getComponent<turn::PNJ>()->friendlyTypes = {"base_Hero"};
  auto* rubble = engine::Object::create("Rubble")->addComponent<world::InGameEntity>();
  rubble->id = "test_Rubble";
  auto* rubbleScript = rubble->object()->addComponent<Script>();
  rubbleScript->label = "test_Rubble";
  rubbleScript->journal = &journal;
  ASSERT_TRUE(grid->PlaceInGameEntity(boss->CurrentSquare(), rubble));
  // Read before the death and compared as a difference, so wins already saved do not matter.
  const int victories = services::TotalDefeatedBossesSaveHelper("base_Hero").TotalBossesDefeated();

  boss->FireEvent("Death");
  runtime.destroyPending();

  EXPECT_FALSE(goblin.get()) << "a hostile creature is killed";
  EXPECT_TRUE(human.get()) << "a human is spared";
  EXPECT_TRUE(pet.get()) << "a creature friendly to the hero is spared";
  EXPECT_TRUE(hero.get() && hero->object()->activeSelf()) << "the hero is spared";
  EXPECT_EQ(Only("test_Rubble:Destroy"), Journal{"test_Rubble:Destroy"});
  EXPECT_EQ(world::GameData::lastBossId, "test_Boss");
  EXPECT_EQ(services::TotalDefeatedBossesSaveHelper("base_Hero").TotalBossesDefeated(), victories + 1);
  ASSERT_EQ(analytics.events.size(), 1u);
  EXPECT_EQ(analytics.events[0].name, "bossDefeated");
  EXPECT_EQ(analytics.events[0].data,
            (engine::AnalyticsData{{"hero_id", "base_Hero"}, {"num_stage", 12}, {"boss_id", "test_Boss"}}));
  EXPECT_EQ(levels.NumBoss(), 1);
  EXPECT_EQ(run.unlocked, 1) << "after the last boss the stage leads on to the award stage";
}

}  // namespace
}  // namespace turntest
