/*
 * Follows the short lunge an attacker makes when it gets AttackMovement: the direction it
 * announces, how far it travels, its return and the cases where it does not move. A Watcher on the
 * attacker notes the events fired along the way, while the test driver advances time until the
 * animation ends.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "effects/CombatFixture.h"
#include "effects/core/Effect.h"
#include "world/board/Direction.h"

namespace relaystest {
namespace {

// Notes the events its object gets, and the direction "AnimationStart" carries.
struct Watcher : world::GameComponent {
  std::vector<std::string> events;
  std::vector<int> facings;
  // Answers false so that listening never changes the result of the event under test.
  bool OnEvent(const std::string& eventId, world::EventArgs* args) override {
    events.push_back(eventId);
    if (eventId == "AnimationStart" && args && args->integer(0)) facings.push_back(*args->integer(0));
    return false;
  }
  int Count(const std::string& eventId) const { return static_cast<int>(std::count(events.begin(), events.end(), eventId)); }
};

class MeleeAttackAnimationTest : public effecttest::CombatTest {
 protected:
  // Declared before the watcher because members are initialised in order, and the watcher is added
  // to this attacker.
  world::InGameEntity* attacker = EntityOf(
      Made<effects::Effect>("forest_Goblin", R"({"type": "MeleeAttackAnimation", "listenEvents": ["AttackMovement"]})"));
  Watcher* watcher = attacker->object()->addComponent<Watcher>();

  MeleeAttackAnimationTest() {
    attacker->object()->addComponent<effecttest::CharacterMarker>();
    EXPECT_TRUE(grid->PlaceInGameEntity(At(1, 2), attacker));
  }
  // The attacker comes first and the target second. The answer is false even when a lunge starts,
  // so the attack itself is not held up.
  bool Lunge(world::InGameEntity* target) {
    return attacker->FireEvent("AttackMovement", world::EventArgs(attacker, target));
  }
};

TEST_F(MeleeAttackAnimationTest, TheAttackerDartsStraightAtItsTargetAndBack) {
  // One column to the right of the attacker at (1, 2), hence EAST.
  world::InGameEntity* target = Fighter("forest_Wolf", 2, 2);
  const engine::Vec3 start = attacker->object()->worldPosition();
  EXPECT_FALSE(Lunge(target)) << "the blow goes on at once";
  EXPECT_TRUE(attacker->IsAnimated());
  EXPECT_EQ(watcher->facings, std::vector<int>{static_cast<int>(world::Direction::EAST)});
  float furthest = start.x;
  // The position is sampled at each check, since the furthest point is passed in mid-flight and
  // cannot be read afterwards.
  ASSERT_TRUE(driver.runUntil(
      [&] {
        furthest = std::max(furthest, attacker->object()->worldPosition().x);
        EXPECT_FLOAT_EQ(attacker->object()->worldPosition().y, start.y) << "along the row";
        return !attacker->IsAnimated();
      },
      3.0));
  EXPECT_GT(furthest, start.x + 0.8f);
  // A squared distance: 0.011 allows a gap of about 0.1 units from the start.
  EXPECT_LT((attacker->object()->worldPosition() - start).sqrMagnitude(), 0.011f);
  EXPECT_EQ(watcher->Count("CheckCharacterSquare"), 1);
}

TEST_F(MeleeAttackAnimationTest, ASecondLungeWhileLungingIsIgnored) {
  world::InGameEntity* target = Fighter("forest_Wolf", 1, 3);
  Lunge(target);
  Lunge(target);
  // Two lunges but one facing, so the second never started. Rows grow southwards: the target is in
  // row 3, the attacker in row 2.
  EXPECT_EQ(watcher->facings, std::vector<int>{static_cast<int>(world::Direction::SOUTH)});
  ASSERT_TRUE(driver.runUntil([&] { return !attacker->IsAnimated(); }, 3.0));
  EXPECT_EQ(watcher->Count("CheckCharacterSquare"), 1);
}

TEST_F(MeleeAttackAnimationTest, NoLungeAtATargetThatDoesNotTouchTheAttacker) {
  // Two columns away from the attacker, with an empty square between them.
  world::InGameEntity* target = Fighter("forest_Wolf", 3, 2);
  EXPECT_FALSE(Lunge(target));
  EXPECT_FALSE(attacker->IsAnimated());
  EXPECT_EQ(watcher->Count("AnimationStart"), 0);
}

}  // namespace
}  // namespace relaystest
