/*
 * Checks how a walker turns a wish to move into steps, and which proposals it offers the AI.
 * Direct moves are ordered on the Walker component and read back from the board after Settle().
 * Proposals are gathered by firing an event with a shared list as its first argument, which the
 * character's components fill. Where a result depends on chance the draws are scripted in the
 * order the code uses them, so a change in that order changes the outcome.
 */
#include "turn/characters/Walker.h"

#include "support/ScriptedRandom.h"
#include "turn/AiFixture.h"
#include "turn/ai/ProposalRequest.h"
#include "turn/ai/SquareList.h"

using namespace turntest;

namespace {

class WalkerTest : public AiTest {
 protected:
  static turn::Walker* LegsOf(world::InGameEntity* e) { return e->object()->getComponent<turn::Walker>(); }

  // The priorities a request gathers from the character's components.
  std::vector<int> Proposed(world::InGameEntity* e, const std::string& eventId, world::EventArgs args) {
    // The event's own arguments are copied behind the proposal list, since the components expect
    // the list at index 0. Component handles and event carriers are passed on; other kinds of
    // value are dropped, so a test that needs one has to extend this loop.
    auto proposals = std::make_shared<turn::WeightedActionList>();
    world::EventArgs request(proposals);
    for (const auto& value : args.values()) {
      if (auto* component = std::get_if<engine::Handle<engine::Component>>(&value)) request.add(component->get());
      if (auto* carrier = std::get_if<std::shared_ptr<world::EventCarrier>>(&value)) request.add(*carrier);
    }
    // The components answer through the list, not through the event's result, which stays false
    // even when proposals were added.
    EXPECT_FALSE(e->FireEvent(eventId, request));
    std::vector<int> priorities;
    for (const auto& action : proposals->actions) priorities.push_back(action.priority);
    return priorities;
  }
};

TEST_F(WalkerTest, AMoveHeadsForTheFreeSquareOnTheDestinationsSideFacingTheCharacter) {
  struct Case {
    int speed, fromCol, fromRow, toCol, toRow, endCol, endRow;
  };
  // The destination is taken (the hero stands there): the walker ends next to it, at most
  // `speed` squares further on.
  for (const auto& c : std::vector<Case>{{1, 1, 5, 1, 1, 1, 4}, {2, 1, 5, 1, 1, 1, 3}, {5, 1, 5, 1, 1, 1, 2},
                                         {5, 3, 1, 0, 1, 1, 1}}) {
    auto* grid = Board(4, 6);
    HeroAt(grid, c.toCol, c.toRow);
    auto* walker = Walking(grid, c.fromCol, c.fromRow, {"forest_Walker"}, c.speed);
    EXPECT_TRUE(LegsOf(walker)->Move(grid->Square(c.toCol, c.toRow)));
    Settle();
    EXPECT_EQ(walker->CurrentSquare(), grid->Square(c.endCol, c.endRow)) << "speed " << c.speed;
    grid->object()->destroy();
    // The hero goes with the board; HeroAt makes a new one and resets game.hero in the next case.
    game.hero->object()->destroy();
    runtime.destroyPending();
  }
}

TEST_F(WalkerTest, WithNoFreeSquareOnThatSideAMoveIsARandomMoveThatCountsEvenWhenItStays) {
  auto* grid = Board(4, 6);
  HeroAt(grid, 1, 1);
  Element(grid, 1, 2, false);  // the only square south of the hero
  auto* walker = Walking(grid, 1, 5, {"forest_Walker"});
  testsupport::ScriptedRandom random;
  random.ints = {0, 4};  // its one footprint square; then the 1 in 5 that stays
  // The result is true although the walker stays where it is: a random move that draws "stay"
  // still counts as a move made.
  EXPECT_TRUE(LegsOf(walker)->Move(grid->Square(1, 1)));
  EXPECT_EQ(walker->CurrentSquare(), grid->Square(1, 5));
  EXPECT_FALSE(walker->IsAnimated());

  random.ints = {0, 0};  // moves, to the first free neighbour
  EXPECT_TRUE(LegsOf(walker)->RandomMove());
  Settle();
  EXPECT_NE(walker->CurrentSquare(), grid->Square(1, 5));
}

TEST_F(WalkerTest, AMoveToProposalWeighsOneHundredAndAimsAtADrawnDestination) {
  auto* grid = Board(6, 6);
  auto* walker = Walking(grid, 0, 5, {"forest_Walker"});
  auto origins = std::make_shared<turn::SquareList>(walker->CurrentSquares());
  auto destinations = std::make_shared<turn::SquareList>(std::vector<world::Square*>{grid->Square(5, 0), grid->Square(0, 0)});
  EXPECT_EQ(Proposed(walker, "MoveToAction", world::EventArgs(origins, destinations)), (std::vector<int>{100}));
  auto none = std::make_shared<turn::SquareList>();
  // With no destination there is nothing to aim at, so no proposal is made, not even one of weight
  // 0.
  EXPECT_TRUE(Proposed(walker, "MoveToAction", world::EventArgs(origins, none)).empty());

  testsupport::ScriptedRandom random;
  // destination (0, 0), the proposal, the footprint square, the candidates' shuffle and pick
  random.ints = {1, 0, 0, 0};
  // The first draw, 1, takes the second destination, (0, 0). That is straight up from (0, 5), so
  // the walker ends one square higher, at (0, 4).
  EXPECT_TRUE(turn::ProposalRequest(*walker, "MoveToAction", origins, destinations));
  Settle();
  EXPECT_EQ(walker->CurrentSquare(), grid->Square(0, 4));
}

TEST_F(WalkerTest, IdleProposalsAreARandomMoveWhenItCanStepAndOneInteractionPerElementAround) {
  auto* grid = Board(4, 4);
  auto* walker = Walking(grid, 1, 1, {"forest_Walker"});
  Element(grid, 1, 0, false);
  Element(grid, 2, 1, false);
  // 50 is the random move and each 30 is one neighbouring element. Once all four sides are taken,
  // the 50 disappears and four 30s remain.
  EXPECT_EQ(Proposed(walker, "BoringAction", world::EventArgs(walker)), (std::vector<int>{50, 30, 30}));
  Element(grid, 0, 1, false);
  Element(grid, 1, 2, false);
  EXPECT_EQ(Proposed(walker, "BoringAction", world::EventArgs(walker)), (std::vector<int>{30, 30, 30, 30}));

  // In the corner, with characters on both open sides, it can neither step nor interact:
  // characters do not count as elements.
  auto* alone = Walking(grid, 3, 3, {"forest_Alone"});
  Computer(grid, 3, 2, {"forest_Up"});
  Computer(grid, 2, 3, {"forest_Left"});
  EXPECT_TRUE(Proposed(alone, "BoringAction", world::EventArgs(alone)).empty());
}

TEST_F(WalkerTest, EveryInteractingProposalActsOnTheLastElementSquareOfTheShuffle) {
  auto* grid = Board(4, 4);
  auto* walker = Walking(grid, 1, 1, {"forest_Walker"});
  auto* up = Element(grid, 1, 0, false);
  auto* right = Element(grid, 2, 1, false);
  Script* upScript = up->object()->addComponent<Script>();
  upScript->label = "up";
  upScript->journal = &journal;
  Script* rightScript = right->object()->addComponent<Script>();
  rightScript->label = "right";
  rightScript->journal = &journal;
  // Both elements answer true, so execute() succeeds whichever of them is acted on.
  upScript->on["Interaction"] = rightScript->on["Interaction"] = [](world::EventArgs*) { return true; };
  auto proposals = std::make_shared<turn::WeightedActionList>();
  world::EventArgs request(proposals, walker);
  walker->FireEvent("BoringAction", request);
  // Index 0 is the random move, so the interactions are at 1 and 2.
  ASSERT_EQ(proposals->Count(), 3);
  // Drops what was written while the proposals were gathered, leaving just the entries of the two
  // executions.
  journal.clear();
  EXPECT_TRUE(proposals->actions[1].execute());
  EXPECT_TRUE(proposals->actions[2].execute());
  auto interactions = Without({"AfterInteraction"});
  ASSERT_EQ(interactions.size(), 2u);
  // The two proposals reach the same element even though there is one per element. Which one it is
  // depends on the shuffle, so the entries are compared with each other and not with a fixed
  // label.
  EXPECT_EQ(interactions[0], interactions[1]);
}

}  // namespace
