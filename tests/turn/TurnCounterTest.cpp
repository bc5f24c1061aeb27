/*
 * Raises hero-turn signals by hand and checks the turn counter through its scripted draws. The
 * nest's Script catches the event the counter fires, so these tests see both the turn it came on
 * and the entity passed with it. A disabled counter misses the signal altogether.
 */
#include "turn/characters/TurnCounter.h"

#include "support/ScriptedRandom.h"
#include "turn/TurnFixture.h"

using namespace turntest;

namespace {

using TurnCounterTest = TurnTest;

TEST_F(TurnCounterTest, TheEventComesAfterADrawnNumberOfHeroTurnsThenTheCountStartsAgain) {
  struct Case {
    std::deque<int> draws;  // one per hero turn after the first
    int firesAtTurn;
    std::vector<int> bounds;
  };
  // The first turn makes no draw; afterwards the bound shrinks by one per turn and a 0 fires. With
  // draws 2, 0 the bounds are 3, 2 and the event comes on turn 3.
  for (const auto& c : std::vector<Case>{{{0}, 2, {3}}, {{2, 0}, 3, {3, 2}}, {{1, 1, 0}, 4, {3, 2, 1}}}) {
    auto* grid = Board();
    auto* nest = Computer(grid, 0, 0, {"forest_Nest"});
    auto* counter = nest->object()->addComponent<turn::TurnCounter>();
    counter->eventId = "Hatch";
    testsupport::ScriptedRandom random;
    random.ints = c.draws;
    std::vector<int> bounds;
    int firedAt = 0;
    world::Entity* argument = nullptr;
    ScriptOf(nest)->on["Hatch"] = [&](world::EventArgs* args) {
      argument = args->get<world::Entity>(0);
      return false;
    };
    for (int turn = 1; turn <= c.firesAtTurn; ++turn) {
      int before = random.intDraws;
      turn::GameControllerSignals::OnHeroTurnStart.raise();
      if (random.intDraws > before) bounds.push_back(random.lastIntBound);
      if (argument && !firedAt) firedAt = turn;
    }
    EXPECT_EQ(firedAt, c.firesAtTurn);
    EXPECT_EQ(argument, nest);
    EXPECT_EQ(bounds, c.bounds);
    EXPECT_EQ(counter->numTurns, 0);
    // The signal is shared, so a counter left alive would also answer the next case's turns and
    // use up its draws.
    counter->destroy();
    runtime.destroyPending();
  }
}

TEST_F(TurnCounterTest, ADisabledCounterDoesNotCount) {
  auto* grid = Board();
  auto* nest = Computer(grid, 0, 0, {"forest_Nest"});
  auto* counter = nest->object()->addComponent<turn::TurnCounter>();
  counter->setEnabled(false);
  turn::GameControllerSignals::OnHeroTurnStart.raise();
  EXPECT_EQ(counter->numTurns, 0);
  counter->setEnabled(true);
  turn::GameControllerSignals::OnHeroTurnStart.raise();
  EXPECT_EQ(counter->numTurns, 1);
}

}  // namespace
