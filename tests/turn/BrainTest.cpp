/*
 * Tests how a character chooses what to do through its goals. A Play event makes the brain ask the
 * unfinished goals one after another until one acts, with a bored goal to fall back on when there
 * is none. Goals find their actions by firing named events at the character, whose script may
 * answer with proposals. Two journals keep these levels apart: one lists the stub goals asked, the
 * other the actions carried out. Several tests call the go-to and hunting goals directly, without
 * the brain.
 */
#include "turn/ai/Brain.h"

#include "support/ScriptedRandom.h"
#include "turn/AiFixture.h"
#include "turn/ai/BoredGoal.h"
#include "turn/ai/GoToGoal.h"
#include "turn/ai/KillSomethingGoal.h"

using namespace turntest;

namespace {

// A goal that answers as scripted and notes when it is asked.
struct StubGoal : turn::Goal {
  std::string label;
  Journal* journal = nullptr;
  bool finished = false, destructible = true, acts = false;
  bool IsDestructible() override { return destructible; }
  bool Finished() override { return finished; }
  bool TakeAction() override {
    // Noted before answering, so a goal that declines still shows up in the journal.
    journal->push_back(label);
    return acts;
  }
};

class BrainTest : public AiTest {
 protected:
  StubGoal* Stub(world::InGameEntity* e, const std::string& label, bool acts) {
    auto* goal = e->object()->addComponent<StubGoal>();
    goal->label = label;
    // All stubs of a test share one journal, which makes the order between them visible.
    goal->journal = &asked;
    goal->acts = acts;
    return goal;
  }
  // The character's script answers the proposal event with one proposal that notes it ran.
  void Proposes(world::InGameEntity* e, const std::string& eventId, bool result = true) {
    // Argument 0 of the event is the list that collects the proposals. The action captures copies
    // of its values because it runs after the handler has returned, and it notes itself only when
    // it is run, so a proposal that is not taken leaves no trace in carriedOut.
    ScriptOf(e)->on[eventId] = [this, e, eventId, result](world::EventArgs* args) {
      args->get<turn::WeightedActionList>(0)->Add({1, [this, e, eventId, result] {
                                                     carriedOut.push_back(e->Id() + " " + eventId);
                                                     // What the action reports back; passing false for
                                                     // result makes an action that was carried out but
                                                     // failed.
                                                     return result;
                                                   }});
      return false;
    };
  }
  static bool Play(world::InGameEntity* e) { return e->FireEvent("Play"); }
  static std::vector<turn::Goal*> Goals(world::InGameEntity* e) { return turn::Brain::LiveGoals(*e->object()); }
  static turn::KillSomethingGoal* Hunter(world::InGameEntity* e, bool humans, bool creatures) {
    auto* goal = e->object()->addComponent<turn::KillSomethingGoal>();
    goal->attackHumans = humans;
    goal->attackCreatures = creatures;
    return goal;
  }
  static std::vector<std::string> Ids(const std::vector<world::InGameEntity*>& list) {
    std::vector<std::string> ids;
    for (auto* e : list) ids.push_back(e->Id());
    return ids;
  }

  Journal asked;
  Journal carriedOut;
};

TEST_F(BrainTest, GoalsAreAskedInOrderUntilOneActsAndAOneInFiveShuffleChangesTheOrder) {
  auto* grid = Board(4, 4);
  auto* e = Computer(grid, 0, 0, {"forest_Thinker"});
  e->object()->addComponent<turn::Brain>();
  Stub(e, "A", false);
  Stub(e, "B", false);
  Stub(e, "C", true);
  // D would act too, but C comes first, so D is missing from the journal below.
  Stub(e, "D", true);
  {
    testsupport::ScriptedRandom random;
    random.ints = {1};  // no shuffle
    EXPECT_TRUE(Play(e));
    EXPECT_EQ(asked, (Journal{"A", "B", "C"}));
  }
  asked.clear();
  {
    testsupport::ScriptedRandom random;
    // The shuffle, then three Fisher-Yates passes over four goals: only the last pass moves
    // anything, and it turns A B C D into B C D A.
    random.ints = {0, 3, 2, 1, 3, 2, 1, 0, 0, 0};
    EXPECT_TRUE(Play(e));
    // The last pass swaps the fourth, third and second places with the first in turn: A B C D
    // becomes D B C A, then C B D A, then B C D A. B declines and C acts, so the asking ends
    // there.
    EXPECT_EQ(asked, (Journal{"B", "C"}));
  }
  asked.clear();
  for (auto* goal : e->object()->getComponents<StubGoal>()) goal->acts = false;
  EXPECT_FALSE(Play(e));
  // Only the count is compared, since the scripted draws are over and a shuffle may change the
  // order. When nobody acts, all four are asked and Play returns false.
  EXPECT_EQ(asked.size(), 4u);
}

TEST_F(BrainTest, FinishedGoalsSitOutAndOnlyDestructibleOnesAreRemoved) {
  auto* grid = Board(4, 4);
  auto* e = Computer(grid, 0, 0, {"forest_Thinker"});
  e->object()->addComponent<turn::Brain>();
  // This goal would act if it were asked, so its absence from the journal shows that a finished
  // goal is passed over.
  auto* done = Stub(e, "done", true);
  done->finished = true;
  auto* kept = Stub(e, "kept", true);
  kept->finished = true;
  kept->destructible = false;
  Stub(e, "going", false);
  EXPECT_FALSE(Play(e));
  EXPECT_EQ(asked, (Journal{"going"}));
  runtime.destroyPending();
  // The two left are "kept", which is finished but not destructible, and "going".
  EXPECT_EQ(e->object()->getComponents<StubGoal>().size(), 2u);
  // "going" declined but is not finished, so the character still has a goal and gets no bored one.
  EXPECT_EQ(e->object()->getComponent<turn::BoredGoal>(), nullptr);
}

TEST_F(BrainTest, ACharacterWithNoGoalIdlesUntilItGetsAnother) {
  auto* grid = Board(4, 4);
  auto* e = Computer(grid, 1, 1, {"forest_Idler"});
  e->object()->addComponent<turn::Brain>();
  Proposes(e, "BoringAction");
  // Answered from the start, yet the first Play carries out the boring action alone, as no goal
  // asks for a move yet.
  Proposes(e, "MoveToAction");
  EXPECT_TRUE(Play(e));
  EXPECT_EQ(carriedOut, (Journal{"forest_Idler BoringAction"}));
  ASSERT_EQ(Goals(e).size(), 1u);
  EXPECT_NE(dynamic_cast<turn::BoredGoal*>(Goals(e)[0]), nullptr);

  carriedOut.clear();
  e->object()->addComponent<turn::GoToGoal>()->SetTarget(grid->Square(3, 3));
  EXPECT_TRUE(Play(e));
  EXPECT_EQ(carriedOut, (Journal{"forest_Idler MoveToAction"}));
  // The bored goal has gone now that a real goal is there, leaving the new one alone in the list.
  ASSERT_EQ(Goals(e).size(), 1u);
  EXPECT_NE(dynamic_cast<turn::GoToGoal*>(Goals(e)[0]), nullptr);
}

TEST_F(BrainTest, AGoToGoalEndsOnItsSquareAndAnAggressiveOneAttacksWhenItCannotWalk) {
  auto* grid = Board(4, 4);
  auto* e = Computer(grid, 1, 1, {"forest_Runner"});
  auto* other = Computer(grid, 2, 1, {"forest_Other"});
  auto* goal = e->object()->addComponent<turn::GoToGoal>();
  // A goal with no target square counts as finished, and so does one whose target is the square it
  // already stands on.
  EXPECT_TRUE(goal->Finished());
  goal->SetTarget(grid->Square(1, 1));
  EXPECT_TRUE(goal->Finished());
  goal->SetTarget(grid->Square(3, 3));
  EXPECT_FALSE(goal->Finished());

  // Captured by reference, so that changing it later also changes the script installed below.
  bool attacksLand = false;
  // The event carries the proposal list at 0, the attacker at 1 and the target at 2.
  ScriptOf(e)->on["AttackAction"] = [this, e, &attacksLand](world::EventArgs* args) {
    auto* target = args->get<world::InGameEntity>(2);
    args->get<turn::WeightedActionList>(0)->Add({1, [this, target, &attacksLand] {
                                                   carriedOut.push_back("attack " + target->Id());
                                                   return attacksLand;
                                                 }});
    EXPECT_EQ(args->get<world::InGameEntity>(1), e);
    return false;
  };
  EXPECT_FALSE(goal->TakeAction());  // no legs, and not aggressive
  EXPECT_TRUE(carriedOut.empty());
  goal->EnableAgressiveness(true);
  // The attack is carried out but reports false, and the goal passes that on, so the journal has
  // an entry although no action counted.
  EXPECT_FALSE(goal->TakeAction()) << "every attack missed";
  EXPECT_EQ(carriedOut, (Journal{"attack " + other->Id()})) << "everyone is tried but the walker itself";
  carriedOut.clear();
  attacksLand = true;
  EXPECT_TRUE(goal->TakeAction());
  EXPECT_EQ(carriedOut, (Journal{"attack " + other->Id()}));
}

TEST_F(BrainTest, AHuntTargetsEveryMatchingCharacterButItselfAndItsFriends) {
  auto* grid = Board(5, 4);
  // The last two sheet values say whether the character is a creature and whether it is human;
  // this hunter is human and would match its own goal.
  auto* hunter = Computer(grid, 0, 0, {"forest_Hunter", 1, 3, false, true});
  auto* hero = HeroAt(grid, 4, 3);
  Computer(grid, 1, 0, {"forest_Friend", 1, 3, false, true});
  Computer(grid, 2, 0, {"forest_Creature"});
  Computer(grid, 3, 0, {"forest_Stranger", 1, 3, false, true});
  hunter->object()->getComponent<turn::PNJ>()->friendlyTypes = {"forest_Friend"};
  auto* goal = Hunter(hunter, true, false);
  goal->AddTarget(hunter);  // never itself, whichever rule names it
  // The creature is left out because the goal attacks humans only, and the friend because of its
  // type. The hero counts as a human.
  EXPECT_EQ(Ids(goal->Targets()), (std::vector<std::string>{"forest_Stranger", hero->Id()}));
  EXPECT_FALSE(goal->Finished());

  // A target turned friend is dropped before the next attack request.
  hunter->object()->getComponent<turn::PNJ>()->friendlyTypes.push_back("forest_Stranger");
  std::vector<std::string> attacked;
  // Notes who an attack is asked for and proposes nothing, so no attack follows.
  ScriptOf(hunter)->on["AttackAction"] = [&attacked](world::EventArgs* args) {
    attacked.push_back(args->get<world::InGameEntity>(2)->Id());
    return false;
  };
  EXPECT_FALSE(goal->Finished());
  goal->TakeAction();
  EXPECT_EQ(attacked, (std::vector<std::string>{hero->Id()}));
}

TEST_F(BrainTest, AHuntWhoseTargetsAreGoneIsFinishedButStaysAndHuntsTheNextComer) {
  auto* grid = Board(4, 4);
  auto* hunter = Computer(grid, 0, 0, {"forest_Hunter"});
  hunter->object()->addComponent<turn::Brain>();
  auto* prey = Computer(grid, 3, 3, {"forest_Prey", 1, 3, false, true});
  auto* goal = Hunter(hunter, true, false);
  EXPECT_FALSE(goal->Finished());
  prey->Destroy();
  // True straight after Destroy, before the pending objects are flushed.
  EXPECT_TRUE(goal->Finished());
  Proposes(hunter, "BoringAction");
  EXPECT_TRUE(Play(hunter));  // idles through a bored goal meanwhile
  runtime.destroyPending();
  // The same goal is still there after a turn in which it was finished, so the brain did not
  // remove it.
  EXPECT_EQ(hunter->object()->getComponent<turn::KillSomethingGoal>(), goal);

  Computer(grid, 2, 2, {"forest_NewPrey", 1, 3, false, true});
  // Nobody told the goal about the newcomer: asking whether it is finished is enough for it to
  // find one.
  EXPECT_FALSE(goal->Finished());
  carriedOut.clear();
  // Nothing answers AttackAction here, so the hunt comes down to defending.
  Proposes(hunter, "DefenseAction");
  EXPECT_TRUE(Play(hunter));
  EXPECT_EQ(carriedOut, (Journal{"forest_Hunter DefenseAction"}));
}

// The choices are taken away one by one, and each step shows the next one in line: attack,
// approach, defend, idle.
TEST_F(BrainTest, AHuntAttacksElseApproachesWhatItSeesElseDefendsElseIdles) {
  auto* grid = Board(4, 6);
  auto* hunter = Walking(grid, 1, 5, {"forest_Hunter"});
  auto* prey = Computer(grid, 1, 0, {"forest_Prey", 1, 3, false, true});
  auto* goal = Hunter(hunter, true, false);
  Proposes(hunter, "AttackAction");
  Proposes(hunter, "DefenseAction");
  EXPECT_FALSE(goal->Finished());  // the brain's look round the board first
  EXPECT_TRUE(goal->TakeAction());
  EXPECT_EQ(carriedOut, (Journal{"forest_Hunter AttackAction"}));

  ScriptOf(hunter)->on.erase("AttackAction");
  carriedOut.clear();
  EXPECT_TRUE(goal->TakeAction());
  // Walking towards the prey is not a scripted proposal, so the journal stays empty although the
  // goal acted.
  EXPECT_TRUE(carriedOut.empty());
  EXPECT_EQ(goal->TargetVisible(), prey);
  // The walk is still running when TakeAction returns. At speed 1 it ends one square nearer, from
  // row 5 to row 4.
  Settle();
  EXPECT_EQ(hunter->CurrentSquare(), grid->Square(1, 4));

  // The rock on row 2 stands between the hunter on row 4 and the prey on row 0 of the same column.
  Element(grid, 1, 2, true);  // out of sight now
  EXPECT_TRUE(goal->TakeAction());
  EXPECT_EQ(goal->TargetVisible(), nullptr);
  EXPECT_EQ(carriedOut, (Journal{"forest_Hunter DefenseAction"}));

  // Idling is a random move, which always counts.
  ScriptOf(hunter)->on.erase("DefenseAction");
  hunter->object()->getComponent<turn::PNJ>()->aggressivity = 0;
  EXPECT_TRUE(goal->TakeAction());
}

TEST_F(BrainTest, IdlingHuntersSometimesPickANewTargetButNeverThemselvesOrAFriend) {
  auto* grid = Board(4, 4);
  auto* hunter = Computer(grid, 0, 0, {"forest_Hunter"});
  Computer(grid, 1, 0, {"forest_Friend"});
  Computer(grid, 2, 0, {"forest_Other"});
  hunter->object()->getComponent<turn::PNJ>()->friendlyTypes = {"forest_Friend"};
  // With both kinds off, a target can come only from the idle pick. One goal serves all the cases,
  // so the case that adds a target has to come last: the earlier ones expect an empty list.
  auto* goal = Hunter(hunter, false, false);
  // The scripted picks are indexes into this list, so its order is asserted first: 0 is the
  // hunter, 1 its friend, 2 the other.
  ASSERT_EQ(Ids(grid->Characters()), (std::vector<std::string>{"forest_Hunter", "forest_Friend", "forest_Other"}));
  struct Case {
    float draw;
    int picked;  // in the board's list of characters
    std::vector<std::string> targets;
  };
  // Aggressivity 50: a draw below 5 picks one of the board's characters.
  for (const auto& c : std::vector<Case>{
           {5.0f, -1, {}}, {4.9f, 0, {}}, {4.9f, 1, {}}, {0.0f, 2, {"forest_Other"}}}) {
    testsupport::ScriptedRandom random;
    random.floats = {c.draw};
    // A draw of exactly 5 must not lead to a pick. No integer is scripted for it, so a pick would
    // fail as an unscripted draw, while for 4.9 a pick left unmade would fail as a leftover.
    if (c.picked >= 0) random.ints = {c.picked};
    EXPECT_FALSE(goal->TakeAction());  // nothing proposes anything
    EXPECT_EQ(Ids(goal->Targets()), c.targets) << c.draw << " " << c.picked;
  }
}

TEST_F(BrainTest, ACharacterStruckAndAliveHuntsItsAttackerUnlessItIsItsAlly) {
  auto* grid = Board(4, 4);
  auto* hero = HeroAt(grid, 0, 0, 3, 5);
  auto* struck = Computer(grid, 1, 0, {"forest_Struck", 1, 5});
  auto* ally = Computer(grid, 2, 0, {"forest_Ally", 1, 5});
  auto* spared = Computer(grid, 3, 0, {"forest_Spared", 1, 5});
  // The alliance is declared on the one that will strike, with the one to be struck as its ally.
  CharacterOf(ally)->AddAlly(spared);
  Hit(hero, struck, 1);
  auto* goal = struck->object()->getComponent<turn::KillSomethingGoal>();
  ASSERT_NE(goal, nullptr);
  // The hero is hunted as a single target: the goal does not attack humans as a kind.
  EXPECT_TRUE(goal->Targets(hero));
  EXPECT_FALSE(goal->AttackHumans());

  Hit(ally, spared, 1);
  EXPECT_EQ(spared->object()->getComponent<turn::KillSomethingGoal>(), nullptr);
  // The hero survives a blow too, but is given no hunting goal.
  Hit(struck, hero, 1);
  EXPECT_EQ(hero->object()->getComponent<turn::KillSomethingGoal>(), nullptr);
}

}  // namespace
