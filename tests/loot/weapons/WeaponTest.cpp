/*
 * Follows a weapon's attack from its trigger, a bump, a "MeleeAttack" event or a computer
 * character's goal, to the health lost. Attack() first checks the range, then lets the target
 * react, and after that come the movement, the accuracy roll and the effect; CertainAttack() goes
 * ahead without the range check. Scripted draws fix each roll, and the journal shows which events
 * the weapon's other components received and in what order. A test clears the journal before the
 * step it wants to examine.
 */
#include "loot/Weapon.h"

#include "loot/weapons/FightFixture.h"
#include "support/ScriptedRandom.h"
#include "turn/ai/KillSomethingGoal.h"
#include "turn/ai/WeightedActionList.h"
#include "world/core/IntObject.h"

using namespace fighttest;

namespace {

class WeaponTest : public FightTest {
 protected:
  // What the weapon's other components hear of an attack.
  Journal Blows() const {
    // The script records each event as "label:event". Keeping three kinds leaves out what else the
    // weapon hears, such as the events around being picked up.
    Journal kept;
    for (const auto& line : Only("weapon:"))
      if (line == "weapon:AttackMovement" || line == "weapon:AttackEffect" || line == "weapon:MeleeAttack")
        kept.push_back(line);
    return kept;
  }
};

TEST_F(WeaponTest, TheHeroBumpingIntoAMonsterStrikesItWithHisWeapon) {
  auto* grid = Board();
  auto* hero = Hero(grid, 1, 2);
  auto* goblin = Monster(grid, 1, 1, 3);
  Arm(hero, 100, 2);
  testsupport::ScriptedRandom random;
  random.ints = {0};  // the accuracy roll
  // "ActionUp" leads towards the lower row, from (1, 2) to (1, 1), where the goblin stands.
  EXPECT_TRUE(hero->FireEvent("ActionUp"));
  EXPECT_EQ(Health(goblin), 1);
  EXPECT_EQ(hero->CurrentSquare(), grid->Square(1, 2)) << "a blow is no move";
  ASSERT_EQ(texts.size(), 1u);
  EXPECT_EQ(texts[0].text, "2") << "the damage floats over the goblin";
}

TEST_F(WeaponTest, TheAccuracyRollHitsBelowTheAccuracyTheOwnersModifiersMake) {
  struct Case {
    int accuracy, modifier, draw;
    bool hits;
  };
  // A draw hits when it is less than accuracy plus modifier. With 90 - 50 = 40, a draw of 39 hits
  // and 40 misses; with 98 + 5 = 103 even the highest draw, 99, hits; with 0 not even a draw of 0
  // does.
  const Case cases[] = {
      {90, 0, 89, true},  {90, 0, 90, false}, {100, 0, 99, true}, {0, 0, 0, false},
      {90, -50, 39, true}, {90, -50, 40, false}, {98, 5, 99, true},
  };
  auto* grid = Board();
  // 99 health on both sides, so that no number of hits in the table kills anyone.
  auto* hero = Hero(grid, 1, 2, 99);
  auto* goblin = Monster(grid, 1, 1, 99);
  auto* weapon = Arm(hero);
  int modifier = 0;
  // The handler changes the IntObject in place and returns false, so the new accuracy travels back
  // in the argument and not in the return value. The modifier is captured by reference and follows
  // the loop.
  ScriptOf(hero)->on["WeaponAccuracyValue"] = [&modifier](world::EventArgs* args) {
    args->get<world::IntObject>(0)->Add(modifier);
    return false;
  };
  for (const Case& c : cases) {
    weapon->accuracy = c.accuracy;
    modifier = c.modifier;
    texts.clear();
    // Health carries over from case to case, so each one is measured against its own start.
    const int before = Health(goblin);
    testsupport::ScriptedRandom random;
    random.ints = {c.draw};
    weapon->CertainAttack(hero, goblin);
    EXPECT_EQ(Health(goblin), c.hits ? before - 1 : before) << c.accuracy << " " << c.modifier << " " << c.draw;
    ASSERT_EQ(texts.size(), 1u) << c.accuracy << " " << c.draw;
    if (c.hits) {
      EXPECT_EQ(texts[0].text, "1");
      continue;
    }
    EXPECT_EQ(texts[0].text, "Miss!");
    // Three channels adding up to 765 must each be at 255, which is white.
    EXPECT_EQ(texts[0].colour.r + texts[0].colour.g + texts[0].colour.b, 3 * 255);
    EXPECT_EQ(texts[0].scale, 1.0f);
  }
}

TEST_F(WeaponTest, AMissIsHeardOnlyOnTheHerosBoardButAlwaysShown) {
  auto* grid = Board();
  auto* elsewhere = Board();
  auto* hero = Hero(grid, 0, 3);
  auto* near = Monster(grid, 1, 1);
  auto* far = Monster(elsewhere, 1, 1);
  auto* target = Monster(elsewhere, 1, 2);
  testsupport::ScriptedRandom random;
  random.ints = {50, 50};
  // The two stand too far apart for an adjacent blow, but CertainAttack does not ask for the
  // range. A draw of 50 against an accuracy of 10 misses.
  Arm(near, 10)->CertainAttack(near, hero);
  Arm(far, 10)->CertainAttack(far, target);
  EXPECT_EQ(fight.sounds, Journal{"Miss"});
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[1].text, "Miss!");
}

TEST_F(WeaponTest, TheWeaponAnswersItsEventsBeforePassingThemOnAndKeepsTheRuneToItself) {
  auto* grid = Board();
  auto* hero = Hero(grid, 1, 2);
  auto* goblin = Monster(grid, 1, 1);
  auto* weapon = Arm(hero, 98);
  testsupport::ScriptedRandom random;
  random.ints = {0};
  journal.clear();
  EXPECT_TRUE(hero->FireEvent("MeleeAttack", world::EventArgs(hero, goblin)));
  // The weapon fires movement and effect while it handles "MeleeAttack", so its neighbours hear
  // those two first and the event itself last.
  EXPECT_EQ(Blows(), (Journal{"weapon:AttackMovement", "weapon:AttackEffect", "weapon:MeleeAttack"}));
  // The movement reaches the other components from the weapon and again as the event itself.
  journal.clear();
  world::EventArgs pair(hero, goblin);
  weapon->OnEvent("AttackMovement", &pair);
  EXPECT_EQ(Blows(), (Journal{"weapon:AttackMovement", "weapon:AttackMovement"}));
  // The description tells the accuracy after the upgrade: 98 + 5 held at 100.
  EXPECT_EQ(weapon->RunicUpgradeDescription(), "100%");
  journal.clear();
  weapon->OnEvent("RunicUpgrade", nullptr);
  EXPECT_EQ(weapon->Accuracy(), 100) << "capped, not 103";
  EXPECT_TRUE(Only("weapon:").empty());
}

TEST_F(WeaponTest, ATargetThatReactsToTheApproachIsNeitherAnimatedAgainstNorHit) {
  auto* grid = Board();
  auto* hero = Hero(grid, 1, 2);
  auto* merchant = Monster(grid, 1, 1);
  auto* weapon = Arm(hero);
  ScriptOf(merchant)->on["OnInteraction"] = [](world::EventArgs*) { return true; };
  journal.clear();
  testsupport::ScriptedRandom random;  // no roll
  // Attack() gives true although nobody is struck, so a caller must not read its result as a hit.
  EXPECT_TRUE(weapon->Attack(hero, merchant)) << "the attack still counts as done";
  EXPECT_TRUE(Blows().empty());
  EXPECT_EQ(Health(merchant), 3);
}

TEST_F(WeaponTest, ATargetOutOfEveryRangeIsNotAttacked) {
  auto* grid = Board();
  auto* hero = Hero(grid, 0, 3);
  auto* diagonal = Monster(grid, 1, 2);
  auto* far = Monster(grid, 0, 1);
  auto* weapon = Arm(hero);
  journal.clear();
  testsupport::ScriptedRandom random;
  for (auto* target : {diagonal, far}) EXPECT_FALSE(weapon->Attack(hero, target));
  EXPECT_TRUE(Blows().empty());
  // The range is checked before the target is asked to react; a merchant out of reach must not
  // open his dialogue.
  EXPECT_TRUE(Only("forest_Goblin:OnInteraction").empty());
  // Without any range a weapon reaches nothing.
  weapon->getComponent<loot::AdjacentEffectRange>()->destroy();
  runtime.destroyPending();
  // This goblin stands right beside the hero and would be in reach if the weapon still had its
  // range.
  EXPECT_FALSE(weapon->CanAttack(hero, Monster(grid, 1, 3)));
}

TEST_F(WeaponTest, AComputerCharacterHuntingTheHeroStrikesHimUntilHeDies) {
  auto* grid = Board();
  // 2 health against blows of 1: the first action leaves 1, the second kills.
  auto* hero = Hero(grid, 1, 2, 2);
  auto* goblin = Monster(grid, 1, 1);
  Arm(goblin, 100, 1);
  auto* goal = goblin->object()->addComponent<turn::KillSomethingGoal>();
  goal->attackHumans = true;
  ASSERT_FALSE(goal->Finished());
  {
    testsupport::ScriptedRandom random;
    random.ints = {0, 0};  // the proposal drawn, the accuracy roll
    EXPECT_TRUE(goal->TakeAction());
  }
  EXPECT_EQ(Health(hero), 1);
  // Out of reach, the weapon proposes nothing.
  auto proposals = std::make_shared<turn::WeightedActionList>();
  // From (1, 1) the target on (3, 3) is two steps off both ways, beyond the adjacent range.
  goblin->FireEvent("AttackAction", world::EventArgs(proposals, goblin, Monster(grid, 3, 3)));
  EXPECT_EQ(proposals->Count(), 0);
  {
    testsupport::ScriptedRandom random;
    random.ints = {0, 0, 99};  // the last one: the hero's revive offer is refused
    EXPECT_TRUE(goal->TakeAction());
  }
  EXPECT_EQ(Health(hero), 0);
  EXPECT_EQ(Only("base_Hero:Death").size(), 1u);
}

TEST_F(WeaponTest, AMonsterStruckToDeathLeavesTheBoard) {
  auto* grid = Board();
  auto* hero = Hero(grid, 1, 2);
  auto* goblin = Monster(grid, 1, 1, 2);
  Arm(hero, 100, 5);
  testsupport::ScriptedRandom random;
  random.ints = {0};
  EXPECT_TRUE(hero->FireEvent("ActionUp"));
  // The blow of 5 exceeds the 2 health left, and the value stops at 0 instead of going to -3. It
  // is read before the flush below, after which the goblin's pointer must not be used.
  EXPECT_EQ(Health(goblin), 0);
  EXPECT_EQ(Only("forest_Goblin:Death").size(), 1u);
  runtime.destroyPending();
  // The square is free once the pending destruction has been carried out.
  EXPECT_EQ(grid->Square(1, 1)->Character(), nullptr);
}

}  // namespace
