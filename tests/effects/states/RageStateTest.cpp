/*
 * Strikes targets from a raging goblin and ends computer turns by hand to check when RageState
 * adds its boost to a blow and when it expires. Blow deals 1 and returns the health lost, so
 * whatever exceeds 1 is the boost.
 */
#include "effects/states/StatesFixture.h"

using statestest::StatesTest;

namespace {

// A raging goblin at the left of a 4 x 2 board, his targets around him.
class RageStateTest : public StatesTest {
 protected:
  RageStateTest() {
    auto* grid = Board(4, 2);
    goblin = Computer(grid, 0, 0, {.id = "forest_Goblin"});
    next = Computer(grid, 1, 0, {.id = "forest_Wolf", .health = 20});
    diagonal = Computer(grid, 1, 1, {.id = "forest_Spider", .health = 20});
    far = Computer(grid, 2, 0, {.id = "forest_Lumberjack", .health = 20});
  }
  effects::RageState* Enrage(int turns, int boost) {
    auto* rage = effects::State::Add<effects::RageState>(*goblin->object());
    rage->SetNumTurns(turns);
    rage->SetBoost(boost);
    return rage;
  }
  int Blow(world::InGameEntity* target, const std::string& types = "Physical") {
    const int before = HealthOf(target)->Health();
    Hit(goblin, target, 1, types);
    return before - HealthOf(target)->Health();
  }
  world::InGameEntity *goblin, *next, *diagonal, *far;
};

TEST_F(RageStateTest, TwoRagesAddBothBoostsToACloseBlowOnly) {
  Enrage(3, 2);
  Enrage(3, 3);
  // 1 from the blow plus boosts of 2 and 3: the second rage joins the first and does not replace
  // it.
  EXPECT_EQ(Blow(next), 6);
  EXPECT_EQ(Blow(diagonal), 6) << "diagonal squares are close too";
  EXPECT_EQ(Blow(far), 1) << "a ranged blow gets nothing";
  EXPECT_EQ(Blow(next, "Magical"), 1) << "only physical blows";
  EXPECT_EQ(Blow(next, "Fire,Physical"), 6);
}

TEST_F(RageStateTest, ARageOfThreeTurnsEndsAtTheFourthTurnEnd) {
  auto* rage = Enrage(3, 2);
  for (int tick = 0; tick < 3; ++tick) EndOfComputerTurn();
  EXPECT_FALSE(rage->destroyRequested());
  EXPECT_EQ(Blow(next), 3);
  // The state asks for its removal here, and the pending destruction is then run before the last
  // blow has to lose the boost.
  EndOfComputerTurn();
  EXPECT_TRUE(rage->destroyRequested());
  runtime.destroyPending();
  EXPECT_EQ(Blow(next), 1);
}

}  // namespace
