#include "effects/states/StatesFixture.h"

using statestest::StatesTest;

namespace {

class PoisonStateTest : public StatesTest {
 protected:
  PoisonStateTest() {
    auto* grid = Board(2, 1);
    goblin = Computer(grid, 0, 0, {.id = "forest_Goblin", .health = 30});
    poison = effects::State::Add<effects::PoisonState>(*goblin->object());
  }
  int Damages() const { return 30 - HealthOf(goblin)->Health(); }
  // Ticks until the poison ends (or a bound), the wear draws scripted from the fourth tick on.
  int TicksUntilWornOff(int wearDraw) {
    int ticks = 0;
    while (!poison->destroyRequested() && ticks < 20) {
      if (ticks >= 3) draws.ints = {wearDraw};
      EndOfComputerTurn();
      ++ticks;
    }
    return ticks;
  }
  world::InGameEntity* goblin;
  effects::PoisonState* poison;
};

TEST_F(PoisonStateTest, PoisonDealsThreeToFifteenDamagesBeforeItWearsOff) {
  struct Case {
    int wearDraw;
    int damages;
  };
  // A draw below the damages dealt so far wears it off; after fifteen every draw does.
  for (Case c : {Case{0, 3}, Case{3, 4}, Case{14, 15}}) {
    poison->destroy();
    runtime.destroyPending();
    HealthOf(goblin)->healthPoints = 30;
    poison = effects::State::Add<effects::PoisonState>(*goblin->object());
    const int ticks = TicksUntilWornOff(c.wearDraw);
    EXPECT_EQ(ticks, c.damages + 1) << "wear draw " << c.wearDraw;
    EXPECT_EQ(Damages(), c.damages) << "wear draw " << c.wearDraw;
  }
}

TEST_F(PoisonStateTest, AWornOffPoisonHurtsNoMoreEvenBeforeItIsGone) {
  for (int tick = 0; tick < 3; ++tick) EndOfComputerTurn();
  draws.ints = {0};
  EndOfComputerTurn();
  ASSERT_TRUE(poison->destroyRequested());
  EndOfComputerTurn();  // in the same frame, before the state is removed
  EXPECT_EQ(Damages(), 3);
}

TEST_F(PoisonStateTest, PoisonDamageHasNoSourceAndThePoisonType) {
  std::shared_ptr<world::DamageObject> seen;
  auto* script = ScriptOf(goblin);
  script->on["TakeDamage"] = [&](world::EventArgs* args) {
    seen = std::dynamic_pointer_cast<world::DamageObject>(args->carrier(0));
    return false;
  };
  EndOfComputerTurn();
  ASSERT_NE(seen, nullptr);
  EXPECT_EQ(seen->Source(), nullptr);
  EXPECT_EQ(seen->Amount(), 1);
  EXPECT_EQ(seen->Types(), std::vector<std::string>{"Poison"});
}

}  // namespace
