/*
 * Makes a bomber throw through a square selection or through an action proposed to a computer
 * character, and checks that the bomb reaches the board when the projectile lands. A throw is
 * started first; the driver then has to run until the thrower is no longer animated. AttackAction
 * and BoringAction just fill a list, so their tests execute the proposal themselves.
 */
#include <gtest/gtest.h>

#include "effects/summons/SummonsFixture.h"
#include "effects/summons/ThrowAndCreateObject.h"
#include "turn/characters/PNJ.h"

namespace summonstest {
namespace {

constexpr const char* kBombs = R"({"type": "UniqueSquareSelector", "squareSelectorCondition": "WalkableSquareSelector",
     "squareSelectedEvent": "BombSquareSelected"},
    {"type": "ThrowAndCreateObject", "listenEvents": ["BombSquareSelected", "AttackAction", "BoringAction"],
     "depositableCreatedId": "forest_Bomb"})";

class ThrowAndCreateObjectTest : public SummonsTest {
 protected:
  // Initialised after the base class constructor, so the registries are filled before the bearer
  // is built.
  world::InGameEntity* thrower = Bearer("forest_Bomber", 0, 2, kBombs);

  bool Landed() { return driver.runUntil([this] { return !thrower->IsAnimated(); }, 3.0); }
  engine::Object* Projectile() const {
    // A projectile marked for destruction may still hang under the thrower, so it counts as gone.
    for (engine::Object* child : thrower->object()->children())
      if (child->name == "Projectile" && !child->destroyRequested()) return child;
    return nullptr;
  }
};

TEST_F(ThrowAndCreateObjectTest, TheDepositableIsSetDownOnlyWhenTheThrowLands) {
  ASSERT_TRUE(thrower->FireEvent("BombSquareSelected", world::EventArgs(At(3, 2), Own(thrower))));
  EXPECT_TRUE(thrower->IsAnimated());
  EXPECT_TRUE(thrower->TurnLocked());
  EXPECT_EQ(At(3, 2)->Depositable(), nullptr);
  ASSERT_NE(Projectile(), nullptr);
  EXPECT_FLOAT_EQ(Projectile()->localRotation, -90) << "thrown eastwards";
  driver.step(2);
  EXPECT_EQ(At(3, 2)->Depositable(), nullptr) << "still in the air";
  ASSERT_TRUE(Landed());
  ASSERT_NE(At(3, 2)->Depositable(), nullptr);
  EXPECT_EQ(At(3, 2)->Depositable()->Id(), "forest_Bomb");
  EXPECT_FALSE(thrower->TurnLocked());
  EXPECT_TRUE(HeardOn(thrower)->Got("ObjectThrown"));
  EXPECT_EQ(Projectile(), nullptr);
}

TEST_F(ThrowAndCreateObjectTest, ASelectionOfAnotherObjectThrowsNothing) {
  EXPECT_FALSE(thrower->FireEvent("BombSquareSelected", world::EventArgs(At(3, 2), world::InstanceIdArg{0})));
  EXPECT_FALSE(thrower->IsAnimated());
  EXPECT_EQ(Projectile(), nullptr);
}

TEST_F(ThrowAndCreateObjectTest, AnAttackAimsAtTheFirstAcceptedSquareAroundTheTarget) {
  // Of the squares around the target, the one above comes first but lies out of the thrower's
  // sight; the one to its right comes next, before the one to its left.
  world::InGameEntity* target = Fighter("forest_Goblin", 3, 2);
  auto list = std::make_shared<turn::WeightedActionList>();
  EXPECT_FALSE(thrower->FireEvent("AttackAction", world::EventArgs(list, thrower, target)));
  ASSERT_EQ(list->Count(), 1);
  EXPECT_EQ(list->actions[0].priority, 100);
  ASSERT_TRUE(list->actions[0].execute());
  ASSERT_TRUE(Landed());
  // The goblin stands on (3, 2), so (4, 2) is the square to its right and (2, 2) the one to its
  // left, which stays empty.
  EXPECT_NE(At(4, 2)->Depositable(), nullptr);
  EXPECT_EQ(At(2, 2)->Depositable(), nullptr);
}

TEST_F(ThrowAndCreateObjectTest, ABoredThrowerThrowsOnlyWhenItsAggressivityDrawAllows) {
  // The draw from 0 to 200 must be at most a tenth of the aggressivity.
  auto bored = [this](int aggressivity) {
    thrower->object()->getComponent<turn::PNJ>()->aggressivity = aggressivity;
    auto list = std::make_shared<turn::WeightedActionList>();
    EXPECT_FALSE(thrower->FireEvent("BoringAction", world::EventArgs(list, thrower)));
    return list;
  };
  EXPECT_EQ(bored(0)->Count(), 0);
  // A tenth of 2000 is 200, the top of the range, so whatever is drawn lets the throw through.
  auto list = bored(2000);
  ASSERT_EQ(list->Count(), 1);
  EXPECT_EQ(list->actions[0].priority, 20);
  ASSERT_TRUE(list->actions[0].execute());
  ASSERT_TRUE(Landed());
  int bombs = 0;
  // The square is the effect's choice, so the bombs are counted over the whole board; each square
  // holding one adds 1.
  for (world::Square* square : grid->Squares()) bombs += square->Depositable() != nullptr;
  EXPECT_EQ(bombs, 1);
}

}  // namespace
}  // namespace summonstest
