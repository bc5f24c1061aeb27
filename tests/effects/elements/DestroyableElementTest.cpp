/*
 * Checks what happens when an element gets Destroy: it offers its loot, tells the destroyer
 * through DestructionFinish and leaves the element named in replaceBy on its squares. The
 * destroyer travels as the event's argument, and both its absence and its answer decide whether a
 * replacement appears. Loot is followed through the CountingDropper that Tree stores in the
 * fixture, so the counts belong to the tree made last.
 */
#include "effects/elements/ElementsFixture.h"

namespace elementstest {
namespace {

class DestroyableElementTest : public ElementsTest {
 protected:
  world::InGameEntity* Tree(int col, int row) {
    world::InGameEntity* tree = Element<effects::DestroyableElement>("tree", col, row);
    tree->object()->getComponent<effects::DestroyableElement>()->replaceBy = "forest_Stump";
    dropper = tree->object()->addComponent<CountingDropper>();
    return tree;
  }
  static bool Destroy(world::InGameEntity* element, world::InGameEntity* destroyer) {
    return element->FireEvent("Destroy", world::EventArgs(destroyer));
  }
  CountingDropper* dropper = nullptr;
};

TEST_F(DestroyableElementTest, DestroyingDropsTellsTheDestroyerAndLeavesTheReplacement) {
  world::InGameEntity* cutter = Actor("cutter", 0, 0);
  world::InGameEntity* tree = Tree(1, 0);
  EXPECT_TRUE(Destroy(tree, cutter));
  EXPECT_TRUE(Gone(tree));
  EXPECT_EQ(dropper->drops, 1);
  EXPECT_TRUE(Heard("cutter:DestructionFinish"));
  ASSERT_NE(At(1, 0)->Element(), nullptr);
  EXPECT_EQ(At(1, 0)->Element()->Id(), "forest_Stump");
}

TEST_F(DestroyableElementTest, ADestroyerThatPlacedItsOwnElementPreventsTheReplacement) {
  world::InGameEntity* miner = Actor("miner", 0, 0);
  // Actor has already added one recorder; this second one carries the scripted answer. Answering
  // true tells the element that the destroyer has dealt with the square.
  Record(miner, "miner")->on["DestructionFinish"] = [](world::EventArgs*) { return true; };
  EXPECT_TRUE(Destroy(Tree(1, 0), miner));
  EXPECT_EQ(At(1, 0)->Element(), nullptr);
}

TEST_F(DestroyableElementTest, WithoutADestroyerNothingReplacesIt) {
  world::InGameEntity* tree = Tree(1, 0);
  EXPECT_TRUE(tree->FireEvent("Destroy", world::EventArgs(static_cast<world::InGameEntity*>(nullptr))));
  EXPECT_TRUE(Gone(tree));
  EXPECT_EQ(dropper->drops, 1);
  EXPECT_EQ(At(1, 0)->Element(), nullptr);
}

TEST_F(DestroyableElementTest, ASecondDestroyInTheSameStepIsIgnored) {
  world::InGameEntity* cutter = Actor("cutter", 0, 0);
  world::InGameEntity* tree = Tree(1, 0);
  EXPECT_TRUE(Destroy(tree, cutter));
  world::InGameEntity* stump = At(1, 0)->Element();
  // The tree is only marked as gone, so its pointer can still be used here. A second run would
  // raise the offers to 2 or swap the stump.
  EXPECT_FALSE(Destroy(tree, cutter));
  EXPECT_EQ(dropper->offers, 1);
  EXPECT_EQ(dropper->drops, 1);
  EXPECT_EQ(At(1, 0)->Element(), stump);
  EXPECT_FALSE(Gone(stump));
}

TEST_F(DestroyableElementTest, AWideElementIsReplacedOnEachOfItsSquares) {
  world::InGameEntity* cutter = Actor("cutter", 0, 0);
  world::InGameEntity* trunk = Thing("trunk");
  trunk->isWalkable = false;
  // Set before placing, so that the trunk at (1, 0) covers (1, 0) and (2, 0).
  trunk->size = {2, 1};
  trunk->object()->addComponent<effects::DestroyableElement>()->replaceBy = "forest_Stump";
  ASSERT_TRUE(grid->PlaceInGameEntity(At(1, 0), trunk));
  EXPECT_TRUE(Destroy(trunk, cutter));
  for (int col : {1, 2}) {
    ASSERT_NE(At(col, 0)->Element(), nullptr) << col;
    EXPECT_EQ(At(col, 0)->Element()->Id(), "forest_Stump");
  }
}

}  // namespace
}  // namespace elementstest
