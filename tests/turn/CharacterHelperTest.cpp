/*
 * Checks three rules: how far a new character is improved, whom an actor takes for an enemy, and
 * who counts as a friend. The improvement is read from the game's journal under scripted draws.
 * The enemy rule runs through a table, with a goal whose answers the test sets, and the friend
 * rule is built up step by step on three characters.
 */
#include "turn/characters/CharacterHelper.h"

#include "support/ScriptedRandom.h"
#include "turn/TurnFixture.h"
#include "turn/ai/KillGoalView.h"

using namespace turntest;

namespace {

// Being both a component and a KillGoalView, it can sit on the actor's object and answer there for
// a hunting goal.
struct FakeKillGoal : world::GameComponent, turn::KillGoalView {
  bool humans = false, creatures = false;
  std::vector<const world::InGameEntity*> targets;
  bool OnEvent(const std::string&, world::EventArgs*) override { return false; }
  bool AttackHumans() const override { return humans; }
  bool AttackCreatures() const override { return creatures; }
  bool Targets(const world::InGameEntity* c) override {
    // Compares addresses, so another character with the same id is not a target.
    return std::find(targets.begin(), targets.end(), c) != targets.end();
  }
};

using CharacterHelperTest = TurnTest;

TEST_F(CharacterHelperTest, ANewCharacterIsImprovedToTheBossesBeatenPlusADraw) {
  auto* grid = Board();
  auto* goblin = Computer(grid, 0, 0, {"forest_Goblin"});
  game.numBoss = 2;
  testsupport::ScriptedRandom random;
  random.ints = {-2, 1};
  turn::CharacterHelper::ImproveCharacter(goblin);
  turn::CharacterHelper::ImproveCharacter(goblin);
  // Two bosses beaten plus the draw: 2 - 2 = 0, then 2 + 1 = 3.
  EXPECT_EQ(game.improved, (Journal{"forest_Goblin 0", "forest_Goblin 3"}));
  // The upper bound is exclusive, so the highest possible draw is 1.
  EXPECT_EQ(random.lastIntBound, 2);
}

TEST_F(CharacterHelperTest, AnEnemyIsATargetOrAKindTheGoalAttacksButNeverAFriend) {
  struct Case {
    const char* name;
    bool goal, humans, creatures, targeted, friendly, targetIsHuman;
    bool enemy;
  };
  for (const auto& c : std::vector<Case>{{"no goal", false, false, false, false, false, true, false},
                                         {"a target", true, false, false, true, false, true, true},
                                         {"a human for a goal on humans", true, true, false, false, false, true, true},
                                         {"a human for a goal on creatures", true, false, true, false, false, true, false},
                                         {"a creature for a goal on creatures", true, false, true, false, false, false, true},
                                         {"a friend, though a target", true, true, true, true, true, true, false}}) {
    auto* grid = Board();
    auto* actor = Computer(grid, 0, 0, {"forest_Actor"});
    // The target is either human or a creature, never both, so each row tests one kind against the
    // goal's two switches.
    auto* target = Computer(grid, 1, 0, {"forest_Target", 1, 3, !c.targetIsHuman, c.targetIsHuman});
    if (c.goal) {
      auto* goal = actor->object()->addComponent<FakeKillGoal>();
      goal->humans = c.humans;
      goal->creatures = c.creatures;
      if (c.targeted) goal->targets.push_back(target);
    }
    // In the last row the target is named by the goal and is of an attacked kind as well;
    // friendship overrules both.
    if (c.friendly) actor->object()->getComponent<turn::PNJ>()->friendlyTypes = {"forest_Target"};
    EXPECT_EQ(turn::CharacterHelper::IsEnemy(actor, target), c.enemy) << c.name;
    runtime.clearScene();
    // Clearing the scene takes the fixture's manager with it, so the next case needs a new one
    // before it creates characters.
    manager = engine::Object::create("Characters")->addComponent<turn::CharactersManager>();
  }
}

TEST_F(CharacterHelperTest, FriendsAreFriendsByTypeOrAllianceAndAnAlliedCharacterAlsoAsksTheOther) {
  auto* grid = Board();
  auto* a = Computer(grid, 0, 0, {"forest_A"});
  auto* b = Computer(grid, 1, 0, {"forest_B"});
  auto* c = Computer(grid, 2, 0, {"forest_C"});
  auto pnj = [](world::InGameEntity* e) { return e->object()->getComponent<turn::PNJ>(); };
  EXPECT_FALSE(pnj(a)->IsFriend(nullptr));
  EXPECT_FALSE(pnj(a)->IsFriend(b));
  // Friendship by type runs one way: b now takes a for a friend, while a still does not take b for
  // one.
  pnj(b)->friendlyTypes = {"forest_A"};
  EXPECT_TRUE(pnj(b)->IsFriend(a));
  EXPECT_FALSE(pnj(a)->IsFriend(b));  // without allies, only its own view counts
  // The alliance is with c, yet it also changes what a answers about b: having an ally makes a ask
  // b's view, and b has listed a's type.
  CharacterOf(a)->AddAlly(c);
  EXPECT_TRUE(pnj(a)->IsFriend(c));
  EXPECT_TRUE(pnj(a)->IsFriend(b));  // with allies, b's view of it counts too
}

}  // namespace
