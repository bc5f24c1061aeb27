/*
 * Exercises single entities on a board: the squares around a footprint, turn locks, moves and
 * drawing order. A move is started by MoveToSquare, which looks for a way and returns true if
 * there is one; a routine then takes the entity from square to square as `driver` steps, and
 * IsAnimated stays true until the move is over. Several tests attach a journal to an entity with
 * log() and compare its move events, in order, with the slots and positions on the board. A hero
 * usually shares the board, because a mover is faster on a board without him.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "engine/drawing/ParticleSystem.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/drawing/TextRenderer.h"

using namespace world;
using namespace boardtest;

namespace {

class InGameEntityTest : public BoardTest {};

TEST_F(InGameEntityTest, FootprintAndNeighbourhoodQueries) {
  auto* grid = board();
  auto* small = place(grid, 0, 0, "forest_Rock");
  EXPECT_EQ(coords(small->AdjacentSquares()), (Coords{{1, 0}, {0, 1}}));
  EXPECT_EQ(coords(small->DiagonalSquares()), (Coords{{1, 1}}));

  auto* big = place<Enormous>(grid, 1, 1, "forest_Troll", {2, 2});
  EXPECT_EQ(coords(big->CurrentSquares()), (Coords{{1, 1}, {1, 2}, {2, 1}, {2, 2}}));
  EXPECT_EQ(coords(big->TopSquares()), (Coords{{1, 1}, {2, 1}}));
  EXPECT_EQ(coords(big->RightSquares()), (Coords{{2, 1}, {2, 2}}));
  // The ring of a 2 x 2 footprint has two squares on each side and four corners, 8 + 4 = 12. An
  // adjacent square touches a side, a diagonal one only a corner.
  EXPECT_EQ(coords(big->AdjacentSquares()), (Coords{{1, 0}, {2, 0}, {3, 1}, {3, 2}, {0, 1}, {0, 2}, {1, 3}, {2, 3}}));
  EXPECT_EQ(coords(big->DiagonalSquares()), (Coords{{0, 0}, {3, 0}, {0, 3}, {3, 3}}));
  EXPECT_EQ(coords(big->DiagonalAndAdjacentSquares()).size(), 12u);
  EXPECT_EQ(coords({big->CornerSquare(Direction::NORTH_EAST), big->CornerSquare(Direction::SOUTH_EAST),
                    big->CornerSquare(Direction::SOUTH_WEST), big->CornerSquare(Direction::NORTH_WEST)}),
            (Coords{{2, 1}, {2, 2}, {1, 2}, {1, 1}}));
  EXPECT_EQ(big->CornerSquare(Direction::NORTH), nullptr);

  auto* loose = entity("forest_Tree");
  EXPECT_TRUE(loose->CurrentSquares().empty());
  EXPECT_TRUE(loose->AdjacentSquares().empty());
}

TEST_F(InGameEntityTest, TurnLockCountsAndHonoursTheGlobalLock) {
  auto* e = entity("forest_Goblin");
  // The early unlock must not leave a debt. With a counter at -1, two locks and one unlock would
  // give -1 + 2 - 1 = 0 and the turn would count as free too soon.
  e->UnlockTurn();
  EXPECT_FALSE(e->TurnLocked()) << "the counter never goes below 0";
  e->LockTurn();
  e->LockTurn();
  e->UnlockTurn();
  EXPECT_TRUE(e->TurnLocked());
  e->UnlockTurn();
  EXPECT_FALSE(e->TurnLocked());
  GameData::turnLocked = 1;
  EXPECT_TRUE(e->TurnLocked());
}

// Despite its name the value is a speed: larger is faster. An entity on a board without the hero
// gets 100, one that is on no board at all the normal 12.
TEST_F(InGameEntityTest, MoveTimeIsFastOffTheHeroBoard) {
  auto* grid = board();
  auto* other = board();
  hero(grid, 0, 7);
  auto* here = place(grid, 3, 3, "forest_Goblin");
  auto* there = place(other, 3, 3, "forest_Goblin");
  EXPECT_FLOAT_EQ(here->MoveTime(), 12);
  EXPECT_FLOAT_EQ(there->MoveTime(), 100);
  EXPECT_FLOAT_EQ(entity("forest_Bat")->MoveTime(), 12) << "not placed";
}

TEST_F(InGameEntityTest, SpeedLimitsTheSquaresMoved) {
  // The walker starts on row 7, and the start square counts as the first step. Speed 2 towards row
  // 3 gives rows 7, 6 and 5, so 3 steps; a destination one row away ends the move after 2. Speed 0
  // or below leaves one step on the spot.
  const std::vector<std::tuple<int, int, int, int>> cases = {
      // destination row, speed, expected row after the move, expected steps
      {3, 2, 5, 3}, {6, 2, 6, 2}, {3, 0, 7, 1}, {3, -4, 7, 1}};
  for (auto [destinationRow, speed, expectedRow, steps] : cases) {
    auto* grid = board();
    hero(grid, 0, 0);
    auto* walker = place<Character>(grid, 2, 7, "forest_Goblin");
    Journal journal;
    log(walker, journal);
    ASSERT_TRUE(walker->MoveToSquare(grid->Square(2, destinationRow), speed));
    EXPECT_TRUE(driver.runUntil([&] { return !walker->IsAnimated(); }, 5));
    EXPECT_EQ(walker->CurrentSquare(), grid->Square(2, expectedRow)) << "speed " << speed;
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "OnMoveStep(0)") +
                  std::count(journal.begin(), journal.end(), "OnMoveStep(8)"),
              steps);
    EXPECT_EQ(journal.back(), "AfterMoveFinish");
    EXPECT_EQ(grid->Square(2, expectedRow)->Character(), walker);
    if (expectedRow != 7) {
      EXPECT_EQ(grid->Square(2, 7)->Character(), nullptr) << "the start square is left";
    }
  }
}

TEST_F(InGameEntityTest, AHeroStepFiresEventsPlaysSoundsAndStomps) {
  auto* grid = board();
  auto* h = hero(grid, 2, 7);
  auto* puddle = entity<Surface>("base_Puddle");
  grid->PlaceInGameEntity(grid->Square(2, 6), puddle);
  auto* left = entity<Surface>("base_Puddle");
  grid->PlaceInGameEntity(grid->Square(2, 7), left);
  Journal journal, puddleSees, leftSees;
  log(puddle, puddleSees);
  log(left, leftSees);
  // The hook writes the animated flag after each event. It is already false at OnMoveFinish, so a
  // handler of that event sees the mover free and may send it on.
  log(h, journal)->action = [&](const std::string& id) { journal.push_back("  animated " + std::to_string(h->IsAnimated())); (void)id; };
  context.calls.clear();

  ASSERT_TRUE(h->MoveToSquare(grid->Square(2, 6), 1));
  EXPECT_TRUE(h->IsAnimated());
  EXPECT_TRUE(driver.runUntil([&] { return !h->IsAnimated(); }, 2));
  EXPECT_EQ(journal, (Journal{"OnMoveStart(0)", "  animated 1", "OnMoveStep(8)", "  animated 1", "OnMoveStep(0)",
                              "  animated 1", "IgnoreSurface", "  animated 1", "OnMoveFinish", "  animated 0", "AfterMoveFinish", "  animated 0"}));
  EXPECT_EQ(context.calls, (Journal{"Sound Move", "Sound Move"}));
  EXPECT_EQ(puddleSees, (Journal{"SquareIsStomped"}));
  EXPECT_EQ(leftSees, Journal{}) << "the start square is not stomped";
  EXPECT_EQ(h->object()->parent(), grid->Square(2, 6)->object());
  EXPECT_EQ(h->object()->worldPosition(), grid->Square(2, 6)->object()->worldPosition());
  EXPECT_EQ(h->SortingOrder(), 61) << "a finished move sets 10 x row + 1";
}

TEST_F(InGameEntityTest, AMoveEndsEarlyWhenTheNextSquareIsTaken) {
  auto* grid = board();
  hero(grid, 5, 0);
  auto* walker = place<Character>(grid, 0, 7, "forest_Goblin");
  Journal journal;
  log(walker, journal);
  ASSERT_TRUE(walker->MoveToSquare(grid->Square(0, 3), 4));
  driver.step(1);
  // The way was clear when the move began. The squares ahead are tested again on the way, so the
  // walker stops on row 6, in front of the new character, and still gets its closing events.
  grid->PlaceInGameEntity(grid->Square(0, 5), entity<Character>("forest_Bat"));
  EXPECT_TRUE(driver.runUntil([&] { return !walker->IsAnimated(); }, 5));
  EXPECT_EQ(walker->CurrentSquare(), grid->Square(0, 6));
  EXPECT_EQ(journal.back(), "AfterMoveFinish");
  EXPECT_EQ(journal[journal.size() - 2], "OnMoveFinish");
}

TEST_F(InGameEntityTest, AnEnormousMoverTestsItsWholeNextFootprint) {
  auto* grid = board();
  hero(grid, 0, 7);
  auto* troll = place<Enormous>(grid, 0, 1, "forest_Troll", {2, 2});
  // The bush lies in the final footprint, (2, 1) to (3, 2), and may be destroyed. The first step
  // to (1, 1) overlaps the troll's own squares, which must not count as taken.
  place<Destroyable>(grid, 3, 2, "forest_Bush");
  ASSERT_TRUE(troll->MoveToSquare(grid->Square(2, 1), 2));
  EXPECT_TRUE(driver.runUntil([&] { return !troll->IsAnimated(); }, 5));
  EXPECT_EQ(troll->CurrentSquare(), grid->Square(2, 1)) << "its own footprint and what it can destroy do not stop it";
  for (Square* s : {grid->Square(2, 1), grid->Square(3, 1), grid->Square(2, 2), grid->Square(3, 2)})
    EXPECT_EQ(s->Character(), troll);
  EXPECT_EQ(grid->Square(0, 1)->Character(), nullptr);

  ASSERT_TRUE(troll->MoveToSquare(grid->Square(2, 4), 3));
  driver.step();
  // From (2, 2) the next footprint covers (2, 3) to (3, 4), so the character on (3, 4) blocks it
  // although the top-left square (2, 3) is free.
  grid->PlaceInGameEntity(grid->Square(3, 4), entity<Character>("forest_Bat"));
  EXPECT_TRUE(driver.runUntil([&] { return !troll->IsAnimated(); }, 5));
  EXPECT_EQ(troll->CurrentSquare(), grid->Square(2, 2)) << "a character in the next footprint stops it";
}

TEST_F(InGameEntityTest, AMoveOfAnInactiveObjectEndsWhereItStands) {
  auto* grid = board();
  hero(grid, 5, 0);
  auto* walker = place<Character>(grid, 0, 7, "forest_Goblin");
  Journal journal;
  log(walker, journal);
  walker->object()->setActive(false);
  // A routine would never run on an inactive object, so the move ends inside this call: no frame
  // is stepped here, no step is logged, yet the closing events still come.
  ASSERT_TRUE(walker->MoveToSquare(grid->Square(0, 5), 3));
  EXPECT_FALSE(walker->IsAnimated()) << "nothing would ever clear it";
  EXPECT_EQ(walker->CurrentSquare(), grid->Square(0, 7));
  EXPECT_EQ(grid->Square(0, 7)->Character(), walker);
  EXPECT_EQ(grid->Square(0, 5)->Character(), nullptr);
  EXPECT_EQ(journal, (Journal{"OnMoveStart(0)", "OnMoveFinish", "AfterMoveFinish"}));
}

// A hero hidden by his death on his way goes no further than the square he had stepped into.
TEST_F(InGameEntityTest, AMoverDeactivatedOnItsWayStopsOnTheSquareItStandsOn) {
  auto* grid = board();
  auto* h = hero(grid, 2, 7);
  Journal journal;
  log(h, journal);
  ASSERT_TRUE(h->MoveToSquare(grid->Square(2, 3), 4));
  driver.step(3);
  // The slot is taken when a step begins, so CurrentSquare is already (2, 6) while the object may
  // still be on its way there.
  world::Square* standing = h->CurrentSquare();
  ASSERT_EQ(standing, grid->Square(2, 6)) << "on its first real step";
  const auto steps = std::count_if(journal.begin(), journal.end(), [](auto& e) { return e.starts_with("OnMoveStep"); });
  const Journal soundsSoFar = context.calls;

  // Deactivation settles the move at once, without a frame: the flag is cleared, the object is set
  // onto the square it had entered and the closing events are sent. Otherwise the hero would stay
  // animated with no routine left to end it.
  h->object()->setActive(false);
  EXPECT_FALSE(h->IsAnimated());
  EXPECT_EQ(h->CurrentSquare(), standing);
  EXPECT_EQ(standing->Character(), h);
  for (int row : {5, 4, 3}) EXPECT_EQ(grid->Square(2, row)->Character(), nullptr) << "row " << row;
  EXPECT_EQ(h->object()->worldPosition(), standing->object()->worldPosition());
  EXPECT_EQ(std::count_if(journal.begin(), journal.end(), [](auto& e) { return e.starts_with("OnMoveStep"); }), steps);
  EXPECT_EQ(context.calls, soundsSoFar) << "no further step sounds";
  EXPECT_EQ(journal.back(), "AfterMoveFinish");

  h->object()->setActive(true);
  driver.step(30);
  EXPECT_EQ(h->CurrentSquare(), standing) << "the move is over";
}

// A handler that sends the mover on at one of its own move events: the new move runs on one
// routine, to its end.
TEST_F(InGameEntityTest, AMoveStartedFromTheMoversOwnEventRunsToItsEnd) {
  // The new move covers 3 squares. Up to the first step the walker is still on row 7, so it ends
  // on 7 - 3 = 4; at the closing events the first move has brought it to row 6, so it ends on 6 -
  // 3 = 3.
  const std::vector<std::pair<std::string, int>> cases = {
      // event that starts the new move, row where it ends
      {"OnMoveStart", 4}, {"OnMoveStep", 4}, {"OnMoveFinish", 3}, {"AfterMoveFinish", 3}};
  for (const auto& [event, endRow] : cases) {
    auto* grid = board();
    hero(grid, 5, 0);
    auto* walker = place<Character>(grid, 0, 7, "forest_Goblin");
    Journal journal;
    bool sent = false;
    log(walker, journal)->action = [&, event = event](const std::string& id) {
      // The hook gets the event's name without its argument. `sent` is needed because the new move
      // raises the same events and would start another.
      if (id != event || sent) return;
      sent = true;
      walker->MoveToSquare(grid->Square(0, 3), 3);
    };
    ASSERT_TRUE(walker->MoveToSquare(grid->Square(0, 6), 1));
    int frames = 0;
    for (; walker->IsAnimated() && frames < 300; ++frames) driver.step();
    EXPECT_FALSE(walker->IsAnimated()) << event;
    EXPECT_EQ(walker->CurrentSquare(), grid->Square(0, endRow)) << event;
    EXPECT_EQ(grid->Square(0, endRow)->Character(), walker) << event;
    for (int row = 3; row <= 7; ++row)
      if (row != endRow) {
        EXPECT_NE(grid->Square(0, row)->Character(), walker) << event << " row " << row;
      }
    // Three squares at 12 units a second: one routine takes about a quarter of a second.
    EXPECT_GT(frames, 12) << event << ": cut short, or run on two routines";
    const Journal tail(journal.end() - 2, journal.end());
    EXPECT_EQ(tail, (Journal{"OnMoveFinish", "AfterMoveFinish"})) << event;
    driver.step(30);
    EXPECT_EQ(walker->CurrentSquare(), grid->Square(0, endRow)) << event;
  }
}

TEST_F(InGameEntityTest, ABoardDestroyedMidMoveTakesItsMoverQuietly) {
  auto* grid = board();
  hero(grid, 5, 0);
  auto* walker = place<Character>(grid, 0, 7, "forest_Goblin");
  Journal journal;
  log(walker, journal);
  ASSERT_TRUE(walker->MoveToSquare(grid->Square(0, 3), 4));
  driver.step(2);
  // Unlike deactivation, which sends the closing events, destroying the board sends no
  // OnMoveFinish, so handlers do not act on a board that is going.
  grid->object()->destroy();
  driver.step(2);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "OnMoveFinish"), 0) << "nothing is told while it goes";
}

TEST_F(InGameEntityTest, PlacementAddsARowBandAndMovesSetIt) {
  auto* grid = board();
  auto* rock = entity("forest_Rock");
  rock->SetSortingLayerOrder(5);
  grid->PlaceInGameEntity(grid->Square(1, 3), rock);
  // A placement adds 10 x row: 5 + 30 = 35, and 35 + 30 = 65 the second time. A walkable element
  // gets one less, 5 + 30 - 1 = 34.
  EXPECT_EQ(rock->SortingOrder(), 35);
  grid->PlaceInGameEntity(grid->Square(2, 3), rock);
  EXPECT_EQ(rock->SortingOrder(), 65) << "the order is added to, not set";
  auto* grass = entity("forest_Grass", {1, 1}, true);
  grass->SetSortingLayerOrder(5);
  grid->PlaceInGameEntity(grid->Square(1, 3), grass);
  EXPECT_EQ(grass->SortingOrder(), 34) << "a walkable element is drawn behind a character";
  auto* big = place<Enormous>(grid, 3, 4, "forest_Troll", {2, 2});
  // The 2 x 2 footprint covers rows 4 and 5, so 10 x 5 = 50.
  EXPECT_EQ(big->SortingOrder(), 50) << "the bottom footprint row counts";
}

TEST_F(InGameEntityTest, ChildRenderersKeepTheirOffsetsToTheMainSprite) {
  struct Case {
    const char* type;
    bool owned;
    const char* layer;
  };
  // Of these cases only the weapon that is not owned moves to the Loot layer; the other three stay
  // on Default.
  for (const Case& c : {Case{"weapon", false, "Loot"}, Case{"rune", false, "Default"}, Case{"collectible", false, "Default"},
                        Case{"weapon", true, "Default"}}) {
    auto* node = engine::Object::create("base_Sword");
    auto* main = node->addComponent<engine::SpriteRenderer>();
    main->sortingOrder = 5;
    auto* loot = node->addComponent<InGameEntity>();
    node->addComponent<Loot>()->type = c.type;
    node->getComponent<Loot>()->owned = c.owned;
    auto* shine = engine::Object::create("Shine", node)->addComponent<engine::SpriteRenderer>();
    shine->sortingOrder = 7;
    auto* sparks = engine::Object::create("Sparks", node)->addComponent<engine::ParticleSystem>();
    sparks->sortingOrder = 4;
    auto* kept = engine::Object::create("Kept", node);
    kept->tag = "DontSetSortingLayer";
    kept->addComponent<engine::ParticleSystem>()->sortingOrder = 5;
    auto* label = engine::Object::create("Label", node)->addComponent<engine::TextRenderer>();
    label->sortingOrder = 6;

    // The main sprite goes from 5 to 20, and the children shift by the same 15: 7 to 22, 4 to 19,
    // 6 to 21. Text follows in order but keeps its layer, and a child with the tag keeps its layer
    // as well.
    loot->SetSortingLayerOrder(20);
    const std::string what = std::string(c.type) + (c.owned ? " owned" : "");
    EXPECT_EQ(loot->SortingOrder(), 20) << what;
    EXPECT_EQ(shine->sortingOrder, 22) << what;
    EXPECT_EQ(sparks->sortingOrder, 19) << what;
    EXPECT_EQ(label->sortingOrder, 21) << what;
    EXPECT_EQ(main->sortingLayerName, c.layer) << what;
    EXPECT_EQ(shine->sortingLayerName, c.layer) << what;
    EXPECT_EQ(sparks->sortingLayerName, c.layer) << what;
    EXPECT_EQ(kept->getComponent<engine::ParticleSystem>()->sortingLayerName, "Default") << what;
    EXPECT_EQ(label->sortingLayerName, "Default") << what;
  }
}

TEST_F(InGameEntityTest, DestroyEmptiesItsOwnSlotOnEveryFootprintSquare) {
  auto* grid = board();
  auto* troll = place<Enormous>(grid, 1, 1, "forest_Troll", {2, 2});
  auto* grass = place(grid, 1, 1, "forest_Grass", {1, 1}, true);
  // The grass shares (1, 1) with the troll but sits in the element slot, which must survive. The
  // character slots are empty right after the call, before any frame is stepped.
  troll->Destroy();
  for (Square* s : {grid->Square(1, 1), grid->Square(2, 1), grid->Square(1, 2), grid->Square(2, 2)})
    EXPECT_EQ(s->Character(), nullptr);
  EXPECT_EQ(grid->Square(1, 1)->Element(), grass);
  driver.step();
  EXPECT_EQ(grid->Characters().size(), 0u);
}

}  // namespace
