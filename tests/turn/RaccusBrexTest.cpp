/*
 * Feeds a boss one event at a time and notes at which count it gives mana, changes its eyes or
 * explodes. Turn ends and battles are counted separately: the first bring mana, the second load
 * the explosion. The journal is cleared before each event so that an effect can be tied to the
 * event that caused it.
 */
#include "engine/drawing/Animator.h"
#include "turn/TurnFixture.h"
#include "turn/characters/RaccusBrex.h"

namespace turntest {
namespace {

class RaccusBrexTest : public TurnTest {
 protected:
  world::GridWorld* grid = Board(6, 8);
  world::InGameEntity* boss = nullptr;
  turn::RaccusBrex* brex = nullptr;
  engine::Animator* animator = nullptr;

  RaccusBrexTest() {
    boss = Computer(grid, 2, 2, {"test_Brex"});
    animator = boss->object()->addComponent<engine::Animator>();
    animator->parameters["EyesValue"] = engine::AnimatorParameterType::Int;
    brex = boss->object()->addComponent<turn::RaccusBrex>();
    // Both events are listened to, yet only Battle raises loadingValue; fifteen turn ends leave it
    // at 0.
    brex->listenEvents = {"TurnEnd", "Battle"};
    brex->animator.object = boss->object();
  }
};

TEST_F(RaccusBrexTest, ManaComesAtTheEndOfEveryFifthTurn) {
  std::vector<int> manaTurns;
  for (int turn = 1; turn <= 15; ++turn) {
    journal.clear();
    boss->FireEvent("TurnEnd");
    if (!Only("test_Brex:RaccusBrexSpawnMana").empty()) manaTurns.push_back(turn);
  }
  EXPECT_EQ(manaTurns, (std::vector<int>{5, 10, 15}));
  EXPECT_EQ(brex->loadingValue, 0) << "turn ends are not counted";
}

// The eyes value reaches 2 in two steps, at counts 4 and 7. The explosions at 9 and 10 take 100
// each, so 500 health becomes 300. The 2 x 2 character covers four squares and would lose 800 if
// it were hit once per square.
TEST_F(RaccusBrexTest, TheEyesLightAtTheFourthAndSeventhCountedEventAndFromTheNinthOnEachExplodes) {
  auto* hero = HeroAt(grid, 0, 7, 3, 500);
  Sheet big{"test_Big"};
  big.health = 500;
  big.size = {2, 2};
  auto* wide = Computer(grid, 3, 4, big);
  HealthOf(hero)->InitHealth();
  HealthOf(wide)->InitHealth();
  std::vector<int> eyes;
  std::vector<int> explosions;
  for (int count = 1; count <= 10; ++count) {
    const int eyesBefore = animator->getInteger("EyesValue");
    journal.clear();
    boss->FireEvent("Battle");
    if (animator->getInteger("EyesValue") != eyesBefore) eyes.push_back(count);
    if (!Only("test_Brex:RaccusBrexExplosion").empty()) {
      explosions.push_back(count);
      EXPECT_EQ(Only("base_Hero:TakeDamage").size(), 1u);
      EXPECT_EQ(Only("test_Big:TakeDamage").size(), 1u) << "a large character is hit once";
      EXPECT_EQ(Only("test_Brex:TakeDamage").size(), 0u) << "the boss spares itself";
    }
  }
  EXPECT_EQ(eyes, (std::vector<int>{4, 7}));
  EXPECT_EQ(animator->getInteger("EyesValue"), 2);
  EXPECT_EQ(explosions, (std::vector<int>{9, 10}));
  EXPECT_EQ(HealthOf(hero)->Health(), 300) << "100 twice, through no protection";
  EXPECT_EQ(HealthOf(wide)->Health(), 300);
  // The damage of an explosion could itself raise Battle events; ten events sent must still read
  // as ten.
  EXPECT_EQ(brex->loadingValue, 10) << "the battles of the explosion itself are not counted";
}

}  // namespace
}  // namespace turntest
