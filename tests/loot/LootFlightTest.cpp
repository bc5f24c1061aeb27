/*
 * Checks the flight of a loot to its square on two levels: the path's arithmetic, stepped by hand,
 * and whole flights run by the frame driver. A launch reserves the target square and adds to a
 * shared turn lock, and the end of the flight has to undo both. The tests cover a normal landing,
 * a target filled in the meantime, and flights cut short or left without a board.
 */
#include <cmath>
#include <string>

#include "loot/flight/JetPackPath.h"
#include "loot/flight/JetpackParabolicAnimation.h"

#include "LootFixture.h"

namespace {

TEST(JetPackPath, TheArcRisesByItsHeightAndSlowsDownOverItsLastQuarter) {
  loot::JetPackPath path({0, 0, 0}, {0, 0, 0}, 2.75, 5, 0.75, 0.25);
  struct Step {
    int steps;
    double progress;
  };
  int done = 0;
  // At speed 2.75 a step of 0.02 adds 0.055, so 14 steps reach 0.77. Past 0.75 the speed falls
  // evenly, down to a quarter less at the end: at 0.77 it is 2% lower, 2.695, and step 15 adds
  // 0.0539.
  for (const auto& s : {Step{14, 0.77}, Step{15, 0.8239}, Step{18, 0.96846}}) {
    for (; done < s.steps; ++done) path.GetPosition(0.02);
    EXPECT_NEAR(path.Progress(), s.progress, 1e-5) << s.steps << " steps";
    EXPECT_FALSE(path.IsFinished());
  }
  path.GetPosition(0.02);
  EXPECT_TRUE(path.IsFinished()) << "lands at the 19th step";
  EXPECT_EQ(path.GetSquareRoot(), 0) << "past the end";

  loot::JetPackPath mid({1, 2, 0}, {3, 2, 0}, 0.5, 5, 0.75, 0.25);
  EXPECT_DOUBLE_EQ(mid.GetSpeed(), 0.5);
  // Speed 0.5 for one second is half the way: x lies midway between 1 and 3, and y is 2 plus the
  // full height of 5.
  const engine::Vec3 top = mid.GetPosition(1.0);
  EXPECT_NEAR(top.x, 2, 1e-6);
  EXPECT_NEAR(top.y, 7, 1e-6) << "a flight in place still rises by its height";
  loot::JetPackPath end({0, 0, 0}, {0, 0, 0}, 1.0, 5, 0.75, 0.25);
  // One step reaches progress 1, where the slowdown is complete: 1.0 less a quarter is 0.75.
  end.GetPosition(1.0);
  EXPECT_DOUBLE_EQ(end.GetSpeed(), 0.75);
}

class LootFlightTest : public loottest::LootTest {
 protected:
  LootFlightTest() {
    Register("base_Coin", R"({"components": [{"type": "InGameEntity", "id": "base_Coin", "environments": "Base"},
        {"type": "SpriteRenderer", "sprite": "base_Coin"}, {"type": "Coin", "rarity": "COLLECTIBLE"}]})");
    manager->InitLoots();
  }
  // Launches from the origin and gives null when the flight is refused.
  loot::Loot* Fly(int col, int row) {
    return manager->DropLootWithTrail({0, 0, 0}, At(col, row), "base_Coin", loot::LootManager::kRarityStars);
  }
};

TEST_F(LootFlightTest, AFlightLocksTheTurnAndReservesItsSquareUntilTheLootLands) {
  world::InGameEntity* walker = CharacterAt("walker", 0, 0);
  ASSERT_NE(Fly(2, 1), nullptr);
  ASSERT_NE(Fly(3, 3), nullptr);
  // The lock is a count, one for each flight, so the turn resumes only when the last flight has
  // ended. The refused launch below must not add to it.
  EXPECT_EQ(world::GameData::turnLocked, 2);
  EXPECT_TRUE(walker->TurnLocked());
  EXPECT_TRUE(At(2, 1)->IsReservedForALoot());
  EXPECT_EQ(Fly(2, 1), nullptr) << "a square awaiting a loot takes no other flight";

  driver.runFor(0.2);
  EXPECT_EQ(At(2, 1)->Loot(), nullptr) << "still flying";
  EXPECT_EQ(world::GameData::turnLocked, 2);
  driver.runFor(0.3);
  ASSERT_NE(At(2, 1)->Loot(), nullptr);
  EXPECT_EQ(At(2, 1)->Loot()->Id(), "base_Coin");
  EXPECT_FALSE(At(2, 1)->IsReservedForALoot());
  EXPECT_EQ(world::GameData::turnLocked, 0);
  EXPECT_FALSE(walker->TurnLocked());
}

TEST_F(LootFlightTest, AFlightWhoseSquareFilledUpMeanwhileStillReleasesTheTurn) {
  ASSERT_NE(Fly(1, 1), nullptr);
  // The reservation keeps out other flights but not a direct drop, which is how the square fills
  // up here.
  manager->DropLoot(At(1, 1), "base_Coin", false, nullptr);
  world::InGameEntity* first = At(1, 1)->Loot();
  driver.runFor(0.6);
  EXPECT_EQ(At(1, 1)->Loot(), first) << "the flown loot is lost";
  EXPECT_FALSE(At(1, 1)->IsReservedForALoot());
  EXPECT_EQ(world::GameData::turnLocked, 0);
}

TEST_F(LootFlightTest, AFlightCutShortStillReleasesTheTurn) {
  loot::Loot* destroyed = Fly(1, 1);
  loot::Loot* deactivated = Fly(2, 2);
  ASSERT_TRUE(destroyed && deactivated);
  // Destroying and deactivating are two separate ways to stop a flight, and each must give back
  // its lock and its square.
  destroyed->object()->destroy();
  deactivated->object()->setActive(false);
  EndFrame();
  EXPECT_EQ(world::GameData::turnLocked, 0);
  EXPECT_FALSE(At(1, 1)->IsReservedForALoot());
  EXPECT_FALSE(At(2, 2)->IsReservedForALoot());

  // Its board gone with the stage, a flight lands nowhere and lets the turn go on.
  ASSERT_NE(Fly(3, 3), nullptr);
  grid->object()->destroy();
  EndFrame();
  // Runs past the usual landing time, so the flight reaches its end with no square left to land
  // on.
  driver.runFor(0.6);
  EXPECT_EQ(world::GameData::turnLocked, 0);
}

}  // namespace
