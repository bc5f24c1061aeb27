/*
 * Asks the square conditions, one by one, whether an actor may select a given square of a prepared
 * board. Most checks go through Selectable, which parses the authored JSON, fetches the shared
 * condition and puts the question for one actor and one square. The board is laid out so that one
 * set of characters and elements gives both accepted and refused squares for the conditions in the
 * table. Moving anything in the constructor therefore changes the expected results of many rows.
 */
#include "loot/selection/SquareSelectorConditions.h"

#include "loot/selection/AimFixture.h"
#include "world/portal/Entrance.h"

using namespace aimtest;

namespace {

// Stand-ins for the element markers of the effects, known to the conditions by class name.
template <int N>
struct Marker : world::GameComponent {
  // Takes no part in any event; the number only makes each marker a type of its own.
  bool OnEvent(const std::string&, world::EventArgs*) override { return false; }
};
using Inflammable = Marker<0>;
using Mowable = Marker<1>;
using Locked = Marker<2>;

// One question to a condition, asked for the hero. The condition is JSON text, which is why a
// plain name carries its own quotes inside the literal.
struct Case {
  const char* condition;
  int col, row;
  bool selectable;
};

// The hero at (2,3) of a 5 x 6 board, with characters around him: one far up his column, one
// on a corner next to him, one on a far diagonal he cannot see, one below behind another;
// a door beside him, grass and a tree along his row.
class SquareSelectorConditionTest : public AimTest {
 protected:
  world::InGameEntity* hero = nullptr;

  SquareSelectorConditionTest() {
    // The registry outlives a single test while this constructor runs for each one, so a name is
    // added only if it is not there yet.
    auto& registry = engine::ComponentRegistry::instance();
    if (!registry.contains("InflammableElement")) registry.add<Inflammable>("InflammableElement");
    if (!registry.contains("MowableElement")) registry.add<Mowable>("MowableElement");
    if (!registry.contains("LockedElement")) registry.add<Locked>("LockedElement");
    hero = Hero(grid, 2, 3);
    Monster(grid, 2, 0);
    Monster(grid, 3, 2);
    Monster(grid, 0, 1);
    Monster(grid, 2, 4);
    Monster(grid, 2, 5);
    // Not walkable, so that the door is refused as a walkable square but accepted as an unlockable
    // one.
    Element<Locked>("door", 1, 3)->isWalkable = false;
    Element<Mowable>("grass", 3, 3);
    Element<Inflammable>("tree", 4, 3);
  }

  template <class M>
  world::InGameEntity* Element(const std::string& id, int col, int row) {
    auto* e = engine::Object::create(id)->addComponent<world::InGameEntity>();
    e->id = id;
    e->object()->addComponent<M>();
    EXPECT_TRUE(grid->PlaceInGameEntity(grid->Square(col, row), e));
    return e;
  }

  bool Selectable(const std::string& condition, world::InGameEntity* actor, int col, int row) {
    auto shared = loot::SquareSelectorCondition::Shared(nlohmann::json::parse(condition));
    // An unknown name gives null and so counts as not selectable. A false result alone does not
    // show that the name exists; the rows that expect true do.
    return shared && shared->IsSelectable(actor, grid->Square(col, row));
  }
};

TEST_F(SquareSelectorConditionTest, EachConditionLetsThroughWhatItNames) {
  // From (2,3), the square (2,0) is up the same column with (2,1) and (2,2) empty, so the bow
  // reaches it. (2,5) is in the column too, but the character on (2,4) stands in between. (0,1) is
  // two left and two up, a true diagonal.
  const Case cases[] = {
      {R"("BowSquareSelector")", 2, 0, true},
      {R"("BowSquareSelector")", 3, 2, false},  // next to him
      {R"("BowSquareSelector")", 0, 1, false},  // unseen
      {R"("BowSquareSelector")", 2, 5, false},  // a character in between
      {R"("CharacterSquareSelector")", 0, 1, true},
      {R"("CharacterSquareSelector")", 2, 3, false},
      {R"({"type": "CharacterSquareSelector", "canSelectActor": true})", 2, 3, true},
      {R"("CharacterSquareSelector")", 1, 0, false},
      {R"("DiagonalSquareSelector")", 0, 1, true},
      {R"("DiagonalSquareSelector")", 3, 2, true},
      {R"("DiagonalSquareSelector")", 2, 0, false},
      {R"("FireBallSquareSelector")", 2, 0, true},
      {R"("FireBallSquareSelector")", 4, 3, true},
      {R"("FireBallSquareSelector")", 0, 1, false},
      {R"("FireBowSquareSelector")", 4, 3, true},
      {R"("FireBowSquareSelector")", 3, 2, false},
      {R"("FireBowSquareSelector")", 2, 0, true},
      {R"("FreeSquareSelector")", 2, 1, true},
      {R"("FreeSquareSelector")", 0, 0, false},
      {R"({"type": "FreeSquareSelector", "onlyAdjacentSquares": true})", 2, 1, false},
      {R"({"type": "FreeSquareSelector", "onlyAdjacentSquares": true})", 2, 2, true},
      {R"("InflammableSquareSelector")", 4, 3, true},
      {R"({"type": "InflammableSquareSelector", "onlyAdjacentSquares": true})", 4, 3, false},
      {R"("LightningSquareSelector")", 2, 0, true},
      {R"("LightningSquareSelector")", 3, 2, false},
      {R"("MowSquareSelector")", 3, 3, true},
      {R"("MowSquareSelector")", 4, 3, false},
      {R"("SpearSquareSelector")", 2, 0, true},
      {R"("SpearSquareSelector")", 2, 4, false},
      {R"("UnlockableSquareSelector")", 1, 3, true},
      {R"({"type": "UnlockableSquareSelector", "onlyAdjacentSquares": true})", 1, 3, true},
      {R"("WalkableSquareSelector")", 2, 1, true},
      {R"("WalkableSquareSelector")", 1, 3, false},
  };
  // All rows share one assertion, so the message has to tell which condition and square failed.
  for (const Case& c : cases)
    EXPECT_EQ(Selectable(c.condition, hero, c.col, c.row), c.selectable) << c.condition << " at " << c.col << "," << c.row;
}

TEST_F(SquareSelectorConditionTest, AnEntranceOpensOnlyFromBelowOrFromItsOwnSquares) {
  // The same door was selectable from (2,3) in the table; being an entrance is what now rules out
  // the hero's place beside it.
  grid->Square(1, 3)->Element()->object()->addComponent<world::Entrance>();
  EXPECT_FALSE(Selectable(R"("UnlockableSquareSelector")", hero, 1, 3)) << "same row";
  // Row numbers grow downwards, so (1,5) is two squares below the door.
  auto* below = Hero(grid, 1, 5);
  EXPECT_TRUE(Selectable(R"("UnlockableSquareSelector")", below, 1, 3));
}

TEST_F(SquareSelectorConditionTest, AuthoredAlikeConditionsAreOneSharedInstance) {
  // A bare name and an object holding just that type are the same authoring; one more option makes
  // a different condition and so another instance.
  auto a = loot::SquareSelectorCondition::Shared("FreeSquareSelector");
  auto b = loot::SquareSelectorCondition::Shared(nlohmann::json::parse(R"({"type": "FreeSquareSelector"})"));
  EXPECT_EQ(a, b);
  EXPECT_NE(a, loot::SquareSelectorCondition::Shared(
                   nlohmann::json::parse(R"({"type": "FreeSquareSelector", "onlyAdjacentSquares": true})")));
  // An unknown type yields null, not an exception, so callers have to check the result.
  EXPECT_EQ(loot::SquareSelectorCondition::Shared("NoSuchSelector"), nullptr);
  EXPECT_FALSE(loot::DiagonalSquareSelector().SelectorDescription().empty());
}

TEST_F(SquareSelectorConditionTest, ABlockingElementEndsADiagonalRayAfterItself) {
  // (1,2) is the one square between the hero at (2,3) and the target at (0,1), which the table
  // shows as selectable without the rock. The marker type plays no part here; blockView does.
  auto* rock = Element<Mowable>("rock", 1, 2);
  rock->blockView = true;
  EXPECT_FALSE(Selectable(R"("DiagonalSquareSelector")", hero, 0, 1));
}

// An enormous archer's top-left square and the square he sees a target on may share no row
// nor column: then only a near square counts as having nothing between.
using BowBetweenTest = AimTest;

TEST_F(BowBetweenTest, AnEnormousArcherOffTheTargetsRowAndColumnCannotShootFar) {
  auto* ogre = Computer(grid, 0, 0, {"forest_Ogre", 1, 5, true, false, 1, {2, 2}});
  // Sight is needed for the checks below, which depend on what the ogre can see.
  ogre->object()->addComponent<turn::Vision>();
  Monster(grid, 0, 4);
  Monster(grid, 1, 4);
  auto bow = loot::SquareSelectorCondition::Shared("BowSquareSelector");
  // From the top-left square (0,0) the target shares column 0. The ogre also covers (0,1), which
  // must not count as a character in between.
  EXPECT_TRUE(bow->IsSelectable(ogre, grid->Square(0, 4))) << "his own squares are not in the way";
  // The spear condition accepts the square, so the bow's refusal below comes from its rule about
  // what lies between and not from missing sight.
  ASSERT_TRUE(loot::SpearSquareSelector().IsSelectable(ogre, grid->Square(1, 4))) << "he sees it";
  EXPECT_FALSE(bow->IsSelectable(ogre, grid->Square(1, 4)));
}

}  // namespace
