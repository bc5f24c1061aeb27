/*
 * Checks effects that change what stands or lies on the board: bombs, created elements and
 * surfaces. The tests build their entities mostly from small JSON templates, fire an event by name
 * and then read the squares or ask Gone about an element. Where an effect picks at random, a
 * ScriptedRandom supplies the numbers, so it is set up before the event fires. Tests with a case
 * table build a new grid per case, so nothing placed in one case blocks the next.
 */
#include "effects/elements/CreateAdjacentElement.h"
#include "effects/elements/CreateElement.h"
#include "effects/elements/DestroyAdjacentElements.h"
#include "effects/elements/ElementsFixture.h"
#include "effects/surfaces/CleanSurface.h"
#include "effects/surfaces/RandomSurfaceModifier.h"
#include "effects/surfaces/Surface.h"
#include "effects/surfaces/SurfaceModifier.h"

namespace elementstest {
namespace {

class BoardChangesTest : public ElementsTest {
 protected:
  world::InGameEntity* Rock(int col, int row) { return Element<effects::DestroyableElement>("rock", col, row); }
  // The extra fields are spliced in behind the listenEvents array of the DestroyAdjacentElements
  // object, so they must start with a comma and leave the closing brace to this method. No
  // Recorder is added, so a bomb's events do not reach the journal.
  world::InGameEntity* Bomb(int col, int row, const std::string& fields = "") {
    auto* blast = Made<effects::DestroyAdjacentElements>(
        "base_Bomb", R"({"type": "DestroyableElement"}, {"type": "DestroyAdjacentElements", "listenEvents": ["Destroy"])" +
                         fields + "}");
    world::InGameEntity* bomb = EntityOf(blast);
    bomb->isWalkable = false;
    EXPECT_TRUE(grid->PlaceInGameEntity(At(col, row), bomb));
    return bomb;
  }
  static bool Explode(world::InGameEntity* bomb) {
    return bomb->FireEvent("Destroy", world::EventArgs(static_cast<world::InGameEntity*>(nullptr)));
  }
  world::InGameEntity* Creator(int col, int row, bool forceAdjacent) {
    auto* create = Made<effects::CreateAdjacentElement>(
        "forest_Druid", std::string(R"({"type": "CreateAdjacentElement", "listenEvents": ["TurnStart"], "elementId": "forest_Stump", "forceAdjacent": )") +
                            (forceAdjacent ? "true" : "false") + "}");
    world::InGameEntity* druid = EntityOf(create);
    druid->object()->addComponent<effecttest::CharacterMarker>();
    EXPECT_TRUE(grid->PlaceInGameEntity(At(col, row), druid));
    return druid;
  }
  static std::string IdOn(const world::Square* square) {
    return square->Element() ? square->Element()->Id() : std::string("-");
  }
};

TEST_F(BoardChangesTest, ABombDestroysWhatStandsAroundButNotItself) {
  world::InGameEntity* bomb = Bomb(1, 1);
  world::InGameEntity* near = Rock(1, 0);
  world::InGameEntity* diagonal = Rock(2, 2);
  world::InGameEntity* far = Rock(3, 3);
  EXPECT_TRUE(Explode(bomb));
  EXPECT_TRUE(Gone(bomb));
  EXPECT_TRUE(Gone(near));
  EXPECT_TRUE(Gone(diagonal));
  EXPECT_FALSE(Gone(far));
}

// The rock at (3, 1) is two columns from the first bomb, so only the second bomb's blast can reach
// it. Each bomb stands next to the other, and the single drop offer on the second shows that it
// was not destroyed twice.
TEST_F(BoardChangesTest, BombsSetOffBombsAroundThemEachOnce) {
  world::InGameEntity* first = Bomb(1, 1);
  world::InGameEntity* second = Bomb(2, 1);
  auto* dropper = second->object()->addComponent<CountingDropper>();
  world::InGameEntity* beyond = Rock(3, 1);
  EXPECT_TRUE(Explode(first));
  EXPECT_TRUE(Gone(second));
  EXPECT_TRUE(Gone(beyond));
  EXPECT_EQ(dropper->offers, 1);
}

TEST_F(BoardChangesTest, ABombThatSparesWhatBurnsLeavesTheTrees) {
  world::InGameEntity* bomb = Bomb(1, 1, R"(, "destroyInflammableElements": false)");
  world::InGameEntity* tree = Element<effects::InflammableElement, effects::DestroyableElement>("tree", 0, 1);
  world::InGameEntity* rock = Rock(2, 1);
  EXPECT_TRUE(Explode(bomb));
  EXPECT_FALSE(Gone(tree));
  EXPECT_TRUE(Gone(rock));
}

TEST_F(BoardChangesTest, ACreatedElementGoesNextDoorOrElsewhereAndNeverOverACharacter) {
  struct Case {
    const char* name;
    bool forceAdjacent;
    bool charactersAround;  // else rocks all round
    // A negative value picks the free neighbour branch, which scripts its own draw and checks (0,
    // 1) directly, so col and row go unused in that case.
    int drawn;
    int col, row;  // where the stump must stand
  };
  // The druid stands at (0, 0): its neighbours are (0, 1) below and (1, 0) right.
  for (const Case& c : {Case{"a free neighbour", false, false, -1, 0, 0},
                        Case{"boxed in: anywhere free", false, false, 0, 2, 0},
                        Case{"forced: a rock cleared", true, false, 0, 1, 0},
                        Case{"forced but characters all round: anywhere free", true, true, 0, 2, 0}}) {
    SCOPED_TRACE(c.name);
    grid = Board(3, 2);
    world::InGameEntity* druid = Creator(0, 0, c.forceAdjacent);
    std::string expected = "forest_Stump";
    if (c.drawn < 0) {
      // (1, 0) is taken: only (0, 1) is free next door.
      Rock(1, 0);
      testsupport::ScriptedRandom draws;
      draws.ints = {0};
      druid->FireEvent("TurnStart");
      EXPECT_EQ(IdOn(At(0, 1)), expected);
      continue;
    }
    if (c.charactersAround) {
      Actor("wolf", 1, 0);
      Actor("fox", 0, 1);
    } else {
      Rock(1, 0);
      Rock(0, 1);
    }
    // Leave one free square on the board, (2, 0).
    Rock(1, 1);
    // With this rock five of the six squares are taken, so a stump on (2, 0) must come from the
    // search over the whole board.
    Rock(2, 1);
    testsupport::ScriptedRandom draws;
    // In the forced case with rocks, the draw of 0 decides between (1, 0) and (0, 1), and the
    // table expects (1, 0) to be cleared. In the other two cases (2, 0) is the single candidate.
    draws.ints = {c.drawn};
    EXPECT_FALSE(druid->FireEvent("TurnStart"));
    EXPECT_EQ(IdOn(At(c.col, c.row)), expected);
    if (c.charactersAround) {
      EXPECT_NE(At(1, 0)->Character(), nullptr);
      EXPECT_NE(At(0, 1)->Character(), nullptr);
    }
  }
}

// Destroying the rock tells the miner through DestructionFinish, and its CreateElement may then
// place a gem. If it does, the rock's replaceBy is skipped; otherwise the stump appears. The draws
// 9 and 10 sit on both sides of the starting chance: 9 is below 10 and gives the gem, 10 is not
// and leaves the stump.
TEST_F(BoardChangesTest, ACrushedElementMayGiveWayToTheDestroyersOwnElement) {
  struct Case {
    const char* name;
    bool crushable;
    bool lootThere;
    // Left empty where no roll is expected, because a loot is in the way or the rock is not
    // crushable.
    std::deque<int> draws;
    const char* left;
  };
  for (const Case& c : {Case{"lucky", true, false, {9}, "forest_Gem"}, Case{"unlucky", true, false, {10}, "forest_Stump"},
                        Case{"a loot lies there", true, true, {}, "forest_Stump"},
                        Case{"not crushable", false, false, {}, "forest_Stump"}}) {
    SCOPED_TRACE(c.name);
    grid = Board(3, 3);
    elements->prefabsById["forest_Gem"] = engine::Template::parse(
        R"({"name": "forest_Gem", "components": [{"type": "InGameEntity", "id": "forest_Gem"}]})", "forest_Gem.json");
    auto* pick = Made<effects::CreateElement>(
        "miner", R"({"type": "CreateElement", "listenEvents": ["DestructionFinish", "RunicUpgrade"], "elementId": "forest_Gem"})");
    world::InGameEntity* miner = EntityOf(pick);
    ASSERT_TRUE(grid->PlaceInGameEntity(At(0, 0), miner));
    world::InGameEntity* rock = Element<effects::DestroyableElement>("rock", 1, 0);
    rock->object()->getComponent<effects::DestroyableElement>()->replaceBy = "forest_Stump";
    if (c.crushable) rock->object()->addComponent<effects::CrushableElement>();
    world::InGameEntity* coin = Thing("coin");
    if (c.lootThere) At(1, 0)->SetLoot(coin);
    testsupport::ScriptedRandom draws;
    draws.ints = c.draws;
    EXPECT_TRUE(rock->FireEvent("Destroy", world::EventArgs(miner)));
    EXPECT_EQ(IdOn(At(1, 0)), c.left);
    At(1, 0)->SetLoot(nullptr);
  }
}

TEST_F(BoardChangesTest, RunesRaiseTheChanceOfTheOwnElement) {
  auto* pick = Made<effects::CreateElement>(
      "miner", R"({"type": "CreateElement", "listenEvents": ["DestructionFinish", "RunicUpgrade"], "elementId": "mine_DwarfChest"})");
  EXPECT_TRUE(pick->OnEvent("RunicUpgrade", nullptr));
  EXPECT_EQ(pick->probability, 20);
  pick->elementId = "forest_Gem";
  EXPECT_EQ(pick->EffectDescription(), "");
}

// The template names no number of surfaces, and two land when three squares are free. With one
// free square there is one draw and one landing, and the answer is still true. With an unknown
// surface id nothing lands and the answer is false.
TEST_F(BoardChangesTest, ABlobRainTriesOncePerSurfaceAndCountsWhatLanded) {
  struct Case {
    const char* name;
    const char* surfaceId;
    int freeSquares;
    std::deque<int> draws;
    int landed;
    bool answered;
  };
  for (const Case& c : {Case{"two of three", "base_Blob", 3, {0, 0}, 2, true},
                        Case{"one free square", "base_Blob", 1, {0}, 1, true},
                        Case{"an unknown surface", "base_Nothing", 3, {0, 0}, 0, false}}) {
    SCOPED_TRACE(c.name);
    grid = Board(2, 2);
    world::InGameEntity* mage = Actor("mage", 0, 0);
    // Fills the board from its last square backwards. For one free square, i runs 3, 2 and puts
    // rocks at (1, 1) and (0, 1), so (1, 0) stays open; for three the loop does not run.
    for (int i = 3; i > c.freeSquares; --i) Rock(i % 2, i / 2);
    auto* rain = Carried<effects::RandomSurfaceModifier>(
        mage, "base_BlobRain", std::string(R"({"type": "RandomSurfaceModifier", "listenEvents": ["UseItem"], "surfaceId": ")") +
                                   c.surfaceId + R"("})");
    testsupport::ScriptedRandom draws;
    draws.ints = c.draws;
    EXPECT_EQ(rain->OnEvent("UseItem", nullptr), c.answered);
    int surfaces = 0;
    for (world::Square* square : grid->Squares()) surfaces += square->Surface() != nullptr;
    EXPECT_EQ(surfaces, c.landed);
  }
}

TEST_F(BoardChangesTest, ABlobRainLyingAboutDoesNothing) {
  auto* rain = Made<effects::RandomSurfaceModifier>(
      "base_BlobRain", R"({"type": "RandomSurfaceModifier", "listenEvents": ["UseItem"], "surfaceId": "base_Blob"})");
  EXPECT_FALSE(rain->OnEvent("UseItem", nullptr));
}

TEST_F(BoardChangesTest, ASlimeLeavesItsSurfaceOnEachOfItsSquaresAndACleanerTakesItAway) {
  auto* puddle = Made<effects::SurfaceModifier>(
      "forest_Slime", R"({"type": "SurfaceModifier", "listenEvents": ["Death"], "surfaceId": "base_Blob"})");
  world::InGameEntity* slime = EntityOf(puddle);
  // The size is set before placing: from (1, 1), two by one covers (1, 1) and (2, 1), the squares
  // checked below.
  slime->size = {2, 1};
  slime->object()->addComponent<effecttest::CharacterMarker>();
  ASSERT_TRUE(grid->PlaceInGameEntity(At(1, 1), slime));
  EXPECT_FALSE(slime->FireEvent("Death", world::EventArgs(static_cast<world::InGameEntity*>(nullptr))));
  EXPECT_NE(At(1, 1)->Surface(), nullptr);
  EXPECT_NE(At(2, 1)->Surface(), nullptr);

  world::InGameEntity* sweeper = Actor("sweeper", 3, 3);
  auto* clean = sweeper->object()->addComponent<effects::CleanSurface>();
  clean->listenEvents = {"AfterMoveFinish"};
  grid->PlaceSurface(At(3, 3), "base_Blob");
  // Without this check the last line would also pass if no surface had ever been placed.
  ASSERT_NE(At(3, 3)->Surface(), nullptr);
  EXPECT_FALSE(sweeper->FireEvent("AfterMoveFinish"));
  EXPECT_EQ(At(3, 3)->Surface(), nullptr);
}

}  // namespace
}  // namespace elementstest
