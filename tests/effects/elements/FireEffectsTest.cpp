/*
 * Exercises the ways fire starts and passes on: a direct ignite event, an aimed spell, a torch's
 * touch, an arrow's hit and a destroyed barrel. The tests place elements on the fixture's board,
 * set off an event by hand and then look for a BurnState component on the targets. Where catching
 * fire is a matter of chance, a ScriptedRandom supplies the draws, which have to be listed in the
 * order the effects ask for them. The last test joins the torch to the turn ends, which spread the
 * fire and wear the trees.
 */
#include <memory>

#include "effects/elements/ElementsFixture.h"
#include "effects/fire/Ignite.h"
#include "effects/fire/IgniteAdjacentElements.h"
#include "effects/fire/IgniteInteraction.h"
#include "effects/states/BurnState.h"
#include "turn/GameController.h"

namespace elementstest {
namespace {

class FireEffectsTest : public ElementsTest {
 protected:
  // The resistance is the number a spreading fire's draw must exceed, and also what the fire wears
  // down at turn ends.
  world::InGameEntity* Tree(int col, int row, int resistance = 30) {
    world::InGameEntity* tree = Element<effects::InflammableElement, effects::DestroyableElement>("tree", col, row);
    tree->object()->getComponent<effects::InflammableElement>()->fireResistance = resistance;
    return tree;
  }
  static bool Burning(world::InGameEntity* e) { return e->object()->getComponent<effects::BurnState>() != nullptr; }
  // Counts the states, since Burning would look the same if a second fire had been stacked on the
  // first.
  static int Fires(world::InGameEntity* e) {
    return static_cast<int>(e->object()->getComponents<effects::BurnState>().size());
  }
};

TEST_F(FireEffectsTest, IgnitingLightsOnlyWhatCanBurnAndOnlyOnce) {
  world::InGameEntity* mage = Actor("mage", 0, 0);
  auto* ignite = mage->object()->addComponent<effects::Ignite>();
  ignite->listenEvents = {"IgniteElement"};
  world::InGameEntity* rock = Element<effects::DestroyableElement>("rock", 1, 0);
  world::InGameEntity* tree = Tree(0, 1);
  tree->object()->getComponent<effects::InflammableElement>()->firePosition = {0.25f, 0.5f};

  // The rock has no InflammableElement, so the event is answered with false.
  EXPECT_FALSE(mage->FireEvent("IgniteElement", world::EventArgs(mage, rock)));
  // The cast makes the argument a null entity rather than a bare nullptr, so the effect sees a
  // missing target.
  EXPECT_FALSE(mage->FireEvent("IgniteElement", world::EventArgs(mage, static_cast<world::InGameEntity*>(nullptr))));
  EXPECT_TRUE(mage->FireEvent("IgniteElement", world::EventArgs(mage, tree)));
  EXPECT_TRUE(Burning(tree));
  // Lighting a burning tree still answers true, but adds no second state.
  EXPECT_TRUE(mage->FireEvent("IgniteElement", world::EventArgs(mage, tree)));
  EXPECT_EQ(Fires(tree), 1);
}

TEST_F(FireEffectsTest, AnAimedFireLightsTheChosenElementForItsOwnSelectionAndPays) {
  world::InGameEntity* mage = Actor("mage", 0, 0);
  auto* spell = Made<effects::Ignite>("base_FireSpell",
                                      R"({"type": "Ignite", "listenEvents": ["SquareSelectionDone"], "afterIgniteEvent": "Paid"})");
  world::InGameEntity* tree = Tree(2, 2);
  world::InGameEntity* other = Thing("other");
  // The id says whose selection was made. This one names another object, so the spell must ignore
  // it although the chosen square holds a tree.
  world::EventArgs foreign(At(2, 2), world::InstanceIdArg{other->object()->instanceId()});
  EXPECT_FALSE(spell->OnEvent("SquareSelectionDone", &foreign));
  // Here the id is the spell's own, but square (3, 3) is empty: nothing to light, so the answer is
  // false.
  world::EventArgs empty(At(3, 3), world::InstanceIdArg{spell->object()->instanceId()});
  EXPECT_FALSE(spell->OnEvent("SquareSelectionDone", &empty));
  EXPECT_FALSE(Burning(tree));
  // Recording starts before the successful selection, so that the event fired after igniting is
  // heard.
  Record(EntityOf(spell), "spell");
  world::EventArgs own(At(2, 2), world::InstanceIdArg{spell->object()->instanceId()});
  EXPECT_TRUE(spell->OnEvent("SquareSelectionDone", &own));
  EXPECT_TRUE(Burning(tree));
  EXPECT_TRUE(Heard("spell:Paid"));  // a loot lying about acts for itself
  (void)mage;
}

TEST_F(FireEffectsTest, ATorchLightsATouchedTreeButNotOneAlreadyBurning) {
  world::InGameEntity* goblin = Actor("goblin", 0, 0);
  goblin->object()->addComponent<effects::IgniteInteraction>()->listenEvents = {"InteractionIgniteElement"};
  world::InGameEntity* tree = Tree(1, 0);
  EXPECT_TRUE(Interact(tree, goblin));
  EXPECT_TRUE(Burning(tree));
  EXPECT_TRUE(Heard("goblin:AttackMovement"));
  // Unlike Ignite, which answers true for a tree already alight, the touch is refused here.
  EXPECT_FALSE(Interact(tree, goblin));
  EXPECT_EQ(Fires(tree), 1);
}

TEST_F(FireEffectsTest, AFireArrowLightsTheTargetsFlammableNeighbours) {
  struct Case {
    const char* name;
    bool forceFire;
    // Taken front to back, one for each tree that may catch; a forced fire needs none.
    std::deque<int> draws;
    bool firstBurns, secondBurns;
  };
  // A draw must be strictly above the resistance: 31 > 30 lights the first tree, while 30 > 30
  // fails for the second.
  for (const Case& c : {Case{"forced", true, {}, true, true},
                        Case{"resistance 30 beaten by 31, not by 30", false, {31, 30}, true, false}}) {
    SCOPED_TRACE(c.name);
    // A new board for each case, so trees set alight in the previous one cannot count as
    // neighbours.
    grid = Board(4, 4);
    world::InGameEntity* archer = Actor("archer", 0, 3);
    archer->object()->addComponent<effects::Ignite>()->listenEvents = {"IgniteElement"};
    auto* arrow = Made<effects::IgniteAdjacentElements>(
        "base_FireArrow", std::string(R"({"type": "IgniteAdjacentElements", "listenEvents": ["ProjectileDamage"], "forceFire": )") +
                              (c.forceFire ? "true" : "false") + "}");
    world::InGameEntity* target = Actor("target", 1, 1);
    world::InGameEntity* first = Tree(1, 0);
    world::InGameEntity* second = Tree(2, 2);
    // Also a neighbour of the target, but not flammable: the script holds draws for the two trees
    // alone.
    Element<effects::DestroyableElement>("rock", 0, 0);
    testsupport::ScriptedRandom draws;
    draws.ints = c.draws;
    // The arrow is identified by its instance id, next to the archer and the target; the
    // neighbours are those of the target at (1, 1).
    world::EventArgs hit(archer, target, world::InstanceIdArg{arrow->object()->instanceId()});
    EXPECT_TRUE(arrow->OnEvent("ProjectileDamage", &hit));
    EXPECT_EQ(Burning(first), c.firstBurns);
    EXPECT_EQ(Burning(second), c.secondBurns);
  }
}

TEST_F(FireEffectsTest, ABurningBarrelLightsItsNeighboursWhenDestroyed) {
  world::InGameEntity* barrel = Element<effects::DestroyableElement>("barrel", 1, 1);
  barrel->object()->addComponent<effects::Ignite>()->listenEvents = {"IgniteElement"};
  barrel->object()->addComponent<effects::IgniteAdjacentElements>()->listenEvents = {"Destroy"};
  world::InGameEntity* near = Tree(1, 0);
  world::InGameEntity* diagonal = Tree(2, 2);
  testsupport::ScriptedRandom draws;
  // Against the default resistance of 30, 99 lights the near tree and 0 leaves the diagonal one
  // alone.
  draws.ints = {99, 0};
  // A null entity stands for a destruction nobody caused; the fire must spread all the same.
  EXPECT_TRUE(barrel->FireEvent("Destroy", world::EventArgs(static_cast<world::InGameEntity*>(nullptr))));
  EXPECT_TRUE(Gone(barrel));
  EXPECT_TRUE(Burning(near));
  EXPECT_FALSE(Burning(diagonal));
}

// A torch-bearer lights one tree of a small forest; turn ends spread the fire tree to tree
// and burn the first one down.
TEST_F(FireEffectsTest, FireLitByHandSpreadsThroughAForestOverTurnEnds) {
  grid = Board(3, 1);
  world::InGameEntity* goblin = Actor("goblin", 0, 0);
  goblin->object()->addComponent<effects::IgniteInteraction>()->listenEvents = {"InteractionIgniteElement"};
  // Worn by 5 at each of two turn ends, the resistance goes 10, 5, 0, and at 0 the tree is
  // destroyed.
  world::InGameEntity* first = Tree(1, 0, 10);
  world::InGameEntity* second = Tree(2, 0, 50);
  ASSERT_TRUE(Interact(first, goblin));
  testsupport::ScriptedRandom draws;
  // First turn end: the second tree resists 40, the goblin is spared (1 of 0..3), the
  // burning tree's own draw finds it alight already, and the fire wears it by 5.
  draws.ints = {40, 1, 0, 5};
  turn::GameController::OnEndIATurn.raise();
  EXPECT_FALSE(Burning(second));
  // Second: 51 beats the second tree's 50, and the first one burns down.
  draws.ints = {51, 1, 0, 5};
  // Four draws are enough again: the second tree catches during this turn end and does not tick in
  // it.
  turn::GameController::OnEndIATurn.raise();
  EXPECT_TRUE(Burning(second));
  EXPECT_TRUE(Gone(first));
}

}  // namespace
}  // namespace elementstest
