/*
 * Checks a board of squares from creation to removal: links, slots, generation from tokens, repair
 * of a blocked board and the handover of its top row. The tests build boards and entities with the
 * fixture's helpers, then read the squares' slots and `context.calls`, the ordered log of what the
 * board asked of its context. Random results are checked by replaying a generator with the same
 * seed. Moving parts advance when `driver` steps, so timed checks alternate with frames.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "engine/base/Log.h"
#include "world/SeededRandom.h"
#include "world/board/Arrow.h"
#include "world/board/GridWorldHelper.h"

using namespace world;
using namespace boardtest;

namespace {

class GridWorldTest : public BoardTest {
 protected:
  // A 6 x 8 board whose row `wall` is filled with rocks, the given roles on each.
  GridWorld* walledBoard(int wall, std::vector<std::string> roles) {
    auto* grid = board();
    element("forest_Rock", false, std::move(roles));
    for (int c = 0; c < 6; ++c) grid->PlaceElement(grid->Square(c, wall), "forest_Rock");
    // The hero stands on the bottom row, so a wall on any of rows 1 to 6 lies between him and the
    // top row he must reach.
    hero(grid, 2, 7);
    return grid;
  }
};

TEST_F(GridWorldTest, SquaresAreCreatedRowByRowWithoutTheBottomRow) {
  // Without row 7 the board has 6 x 7 = 42 squares. Neighbours and squares that would lie off it
  // are null.
  auto* grid = board(6, 8, false);
  ASSERT_EQ(grid->Squares().size(), 42u);
  Square* corner = grid->Square(0, 0);
  EXPECT_EQ(corner->SquareAbove(), nullptr);
  EXPECT_EQ(corner->SquareLeft(), nullptr);
  EXPECT_EQ(corner->SquareRight(), grid->Square(1, 0));
  EXPECT_EQ(grid->Square(5, 6)->SquareBelow(), nullptr);
  EXPECT_EQ(grid->Squares()[13], grid->Square(1, 2)) << "i = row x Cols + column";
  // x is the column less 3 and y the negated row, so (0, 3) lies at (-3, -3) and (5, 0) at (2, 0).
  EXPECT_EQ(grid->Square(0, 3)->object()->localPosition, (engine::Vec3{-3, -3, 0}));
  EXPECT_EQ(grid->Square(5, 0)->object()->localPosition, (engine::Vec3{2, 0, 0}));
  EXPECT_EQ(grid->Square(6, 0), nullptr);
}

TEST_F(GridWorldTest, PlacingANewEntitySpawnsItAfterItsSlotsAreFilled) {
  auto* grid = board();
  auto* goblin = entity<Character>("forest_Goblin");
  Journal journal;
  // The hook runs after each logged event and notes whether the slot is filled by then, which
  // shows PreSpawn coming before the slot and Spawn after it.
  log(goblin, journal)->action = [&](const std::string& id) {
    journal.push_back(id + (grid->Square(1, 1)->Character() == goblin ? " in slot" : " not in slot"));
  };
  // A null square or entity is refused without an event, and the refused goblin can still be
  // placed.
  EXPECT_FALSE(grid->PlaceInGameEntity(nullptr, goblin));
  EXPECT_FALSE(grid->PlaceInGameEntity(grid->Square(1, 1), nullptr));
  ASSERT_TRUE(grid->PlaceInGameEntity(grid->Square(1, 1), goblin));
  EXPECT_EQ(journal, (Journal{"PreSpawn", "PreSpawn not in slot", "Spawn", "Spawn in slot"}));
  EXPECT_EQ(context.calls, (Journal{"Discover forest_Goblin"}));
  EXPECT_EQ(goblin->object()->parent(), grid->Square(1, 1)->object());

  journal.clear();
  ASSERT_TRUE(grid->PlaceInGameEntity(grid->Square(3, 2), goblin));
  EXPECT_TRUE(journal.empty()) << "a placed entity is moved, not spawned again";
  EXPECT_EQ(grid->Square(1, 1)->Character(), nullptr);
  EXPECT_EQ(grid->Square(3, 2)->Character(), goblin);
}

// A 2 x 2 footprint reaches right and down from its square: (5, 2) would need column 6, (5, 7)
// also row 8. A failed placement destroys an entity that was never on a board, so callers must not
// keep it, while a placed one keeps its square.
TEST_F(GridWorldTest, AFootprintThatDoesNotFitLosesOnlyANewEntity) {
  auto* grid = board();
  auto* newcomer = entity<Enormous>("forest_Troll", {2, 2});
  EXPECT_FALSE(grid->PlaceInGameEntity(grid->Square(5, 2), newcomer));
  EXPECT_TRUE(newcomer->object()->destroyRequested());

  auto* placed = place<Enormous>(grid, 1, 1, "forest_Ogre", {2, 2});
  EXPECT_EQ(placed->object()->localPosition, (engine::Vec3{0.5f, -0.5f, 0}));
  EXPECT_FALSE(grid->PlaceInGameEntity(grid->Square(5, 7), placed));
  EXPECT_FALSE(placed->object()->destroyRequested()) << "an entity on the board stays where it was";
  EXPECT_EQ(placed->CurrentSquare(), grid->Square(1, 1));
  EXPECT_EQ(grid->Square(2, 2)->Character(), placed);
}

TEST_F(GridWorldTest, AWeaponTurnsAtEveryPlacement) {
  auto* grid = board();
  auto* sword = place<Weapon>(grid, 1, 1, "base_Sword");
  grid->PlaceInGameEntity(grid->Square(2, 1), sword);
  EXPECT_FLOAT_EQ(sword->object()->localRotation, -20);
}

// Lists taken before the change keep their 48 entries. New queries lose the 4 squares of the
// character, 48 - 4 = 44, and the lootable list also the reserved one, 44 - 1 = 43.
TEST_F(GridWorldTest, ListsAreCopiesSafeToKeepAcrossQueries) {
  auto* grid = board();
  auto free = grid->FreeSquares();
  auto lootable = grid->LootableSquares();
  place<Enormous>(grid, 1, 1, "forest_Troll", {2, 2});
  EXPECT_EQ(free.size(), 48u);
  EXPECT_EQ(lootable.size(), 48u);
  EXPECT_EQ(grid->FreeSquares().size(), 44u);
  EXPECT_EQ(grid->Characters().size(), 4u) << "a 2 x 2 character is listed once per square";
  grid->Square(0, 0)->SetIsReservedForALoot(true);
  EXPECT_EQ(grid->LootableSquares().size(), 43u);
  EXPECT_EQ(grid->NewSquares().size(), 42u);
}

// Token i belongs to square i, row by row: tokens[41] is (5, 6), as 6 x 6 + 5 = 41. A prefix asks
// for a character or loot, a bare id for an element, and an empty token leaves the square empty.
TEST_F(GridWorldTest, TokensPlaceCharactersLootAndElementsWithTheirDraws) {
  auto* grid = board(6, 8, false);
  element("forest_Rock");
  context.numBoss = 3;
  context.spawn = [&](const std::string& id, Square* square) -> InGameEntity* {
    if (id == "forest_Missing") return nullptr;
    auto* e = entity<Character>(id);
    grid->PlaceInGameEntity(square, e);
    return e;
  };
  std::vector<std::string> tokens(42, "");
  tokens[0] = "spawn_forest_Missing";
  tokens[1] = "spawn_forest_Goblin";
  tokens[2] = "loot_base_Coin";
  tokens[3] = "forest_Rock";
  tokens[4] = "forest_Unknown";
  tokens[41] = "o";
  engine::LogCapture capture;
  grid->GenerateWorld(nullptr, tokens);

  SeededRandom replay(22);
  // The first draw belongs to the missing character and is thrown away, the second is the goblin's
  // bonus on top of the 3 from `numBoss`.
  replay.Next(-2, 2);
  const int bonus = replay.Next(-2, 2);
  EXPECT_EQ(context.calls, (Journal{"Spawn forest_Missing", "Spawn forest_Goblin", "Discover forest_Goblin",
                                    "Improve forest_Goblin " + std::to_string(3 + bonus), "DropLoot base_Coin",
                                    "Discover forest_Rock", "AlterateGrid"}));
  EXPECT_EQ(seed.RandomLevelGeneration().Next(0, 1000000), replay.Next(0, 1000000))
      << "a missing character still makes its draw";
  EXPECT_EQ(grid->Square(3, 0)->Element()->Id(), "forest_Rock");
  EXPECT_EQ(grid->Square(4, 0)->Element(), nullptr);
  EXPECT_TRUE(capture.contains(engine::LogLevel::Error, "Impossible de charger forest_Unknown"));
  EXPECT_EQ(grid->Square(5, 6)->Element(), nullptr) << "\"o\" is no known element either";
}

// 42 squares less 2 tokens leaves 40 free; the 40 missing tokens give one error together, not one
// each.
TEST_F(GridWorldTest, AShortTokenListLeavesTheRestEmptyAndSaysSoOnce) {
  auto* grid = board(6, 8, false);
  element("forest_Rock");
  engine::LogCapture capture;
  grid->GenerateWorld(nullptr, {"forest_Rock", "forest_Rock"});
  EXPECT_EQ(capture.count(engine::LogLevel::Error), 1);
  EXPECT_EQ(grid->FreeSquares().size(), 40u);
}

TEST_F(GridWorldTest, BossAndAwardStagesAreNotAltered) {
  for (auto [boss, award] : {std::pair{true, false}, {false, true}}) {
    context.boss = boss;
    context.award = award;
    context.calls.clear();
    board(6, 8, false)->GenerateWorld(nullptr, std::vector<std::string>(42, ""));
    EXPECT_TRUE(context.calls.empty());
  }
}

TEST_F(GridWorldTest, TheFirstStagePutsTheHeroOnANewBottomRow) {
  context.stage = 1;
  auto* grid = board(6, 8, false);
  context.hero = entity<Character>("base_Hero");
  grid->GenerateWorld(nullptr, std::vector<std::string>(42, ""));
  // Empty tokens make no draw, so the hero's column is the first number from the seed. The added
  // row makes 42 + 6 = 48 squares.
  SeededRandom replay(22);
  const int column = replay.Next(0, 6);
  EXPECT_EQ(grid->Squares().size(), 48u);
  EXPECT_EQ(context.hero->CurrentSquare(), grid->Square(column, 7));
  EXPECT_EQ(grid->Square(column, 6)->SquareBelow(), grid->Square(column, 7));
  EXPECT_EQ(grid->NumChecks(), 0) << "an open board needs no repair";
}

TEST_F(GridWorldTest, RepairClearsAWayToTheTopRow) {
  auto* grid = walledBoard(3, {});
  EXPECT_FALSE(grid->GridIsValid());
  grid->CheckGrid();
  EXPECT_TRUE(grid->GridIsValid());
  EXPECT_GT(grid->NumChecks(), 0);
  int rocks = 0;
  for (int c = 0; c < 6; ++c) rocks += grid->Square(c, 3)->Element() != nullptr;
  EXPECT_LT(rocks, 6);
}

TEST_F(GridWorldTest, RepairGivesUpOnAnUnalterableWallAndNeverClearsTheBottomRow) {
  auto* grid = walledBoard(6, {"TestUnalterable"});
  // The hero's neighbours on the bottom row could be cleared, but that row is never touched.
  element("forest_Stone");
  for (int c : {1, 3}) grid->PlaceElement(grid->Square(c, 7), "forest_Stone");
  engine::LogCapture capture;
  grid->CheckGrid();
  // No clearing can open this wall, so the repair has to stop by itself: its count ends at 1001
  // and it logs once.
  EXPECT_EQ(grid->NumChecks(), 1001);
  EXPECT_EQ(capture.count(engine::LogLevel::Error), 1);
  EXPECT_TRUE(capture.contains(engine::LogLevel::Error, "CheckGrid problem"));
  for (int c = 0; c < 6; ++c) EXPECT_NE(grid->Square(c, 6)->Element(), nullptr);
  for (int c : {1, 3}) EXPECT_NE(grid->Square(c, 7)->Element(), nullptr) << c;
}

TEST_F(GridWorldTest, RepairLeavesAwardStagesAndWaysThroughAlone) {
  context.award = true;
  auto* award = walledBoard(3, {});
  award->CheckGrid();
  EXPECT_EQ(award->NumChecks(), 0);
  // The flag must be taken back, or the second board would go unchecked for the same reason as the
  // first.
  context.award = false;
  auto* doors = walledBoard(2, {"TestBreakable"});
  doors->CheckGrid();
  EXPECT_EQ(doors->NumChecks(), 0) << "a breakable element on a way through counts as open";
}

TEST_F(GridWorldTest, TheTopRowIsHandedToTheNextBoard) {
  auto* old = board();
  auto arrow = std::make_shared<engine::Template>(
      nlohmann::json::parse(R"({"name": "Sign", "components": [{"type": "Arrow"}]})"), "Sign", "code:Sign");
  old->SetArrowPrefabTemplate(arrow);
  auto* rock = place(old, 0, 0, "forest_Rock");
  auto* grass = place(old, 1, 0, "forest_Grass", {1, 1}, true);
  auto* h = hero(old, 2, 0);
  auto* sword = place<Loot>(old, 3, 0, "base_Sword");
  auto* puddle = place<Surface>(old, 4, 0, "base_Puddle");
  old->GenerateDirectionalSigns();
  old->GenerateDirectionalSigns();
  int signs = 0;
  for (Square* s : old->Row(0))
    for (auto* child : s->object()->children()) signs += child->getComponent<Arrow>() != nullptr;
  // The rock and the walkable grass both fill the element slot, so 6 - 2 = 4 squares get a sign;
  // hero, loot and surface do not count.
  EXPECT_EQ(signs, 4) << "one sign per square without an element, however often asked";

  // The row is fetched before its removal because the caller hands it on. Removal does not
  // renumber: row 1 keeps its index and has nothing above it.
  auto top = old->Row(0);
  old->RemoveFirstRow();
  EXPECT_EQ(old->Squares().size(), 42u);
  EXPECT_EQ(old->Square(2, 1)->SquareAbove(), nullptr);
  auto* next = board(6, 8, false);
  next->AddLastRow(top);
  driver.step();

  for (Square* s : top) {
    EXPECT_EQ(s->Grid(), next);
    EXPECT_EQ(s->RowIndex(), 7);
    for (auto* child : s->object()->children()) EXPECT_EQ(child->getComponent<Arrow>(), nullptr);
  }
  EXPECT_EQ(top[4]->object()->localPosition, (engine::Vec3{1, -7, 0}));
  EXPECT_EQ(next->Square(2, 6)->SquareBelow(), top[2]);
  EXPECT_EQ(h->SortingOrder(), 70);
  EXPECT_EQ(rock->SortingOrder(), 70);
  EXPECT_EQ(grass->SortingOrder(), 1);
  EXPECT_EQ(sword->SortingOrder(), 70);
  EXPECT_EQ(puddle->SortingOrder(), 0) << "a surface keeps its order";
  EXPECT_EQ(h->CurrentSquare()->Grid(), next);
}

TEST_F(GridWorldTest, LootAndSurfacesArePlacedOnlyWhereTheirSlotIsFree) {
  auto* grid = board();
  context.lootTemplates["base_Coin"] = boardTemplate("base_Coin", true, {"TestLoot"});
  surfaces->prefabsById["forest_Grass"] = boardTemplate("forest_Grass", true, {"TestSurface"});
  const struct {
    const char* id;
    std::function<engine::Object*(Square*)> place;
    std::function<InGameEntity*(Square*)> slot;
  } cases[] = {
      {"base_Coin", [grid](Square* s) { return grid->PlaceLoot(s, "base_Coin"); }, [](Square* s) { return s->Loot(); }},
      {"forest_Grass", [grid](Square* s) { return grid->PlaceSurface(s, "forest_Grass"); },
       [](Square* s) { return s->Surface(); }},
  };
  for (const auto& c : cases) {
    Square* s = grid->Square(1, 1);
    engine::Object* first = c.place(s);
    ASSERT_NE(first, nullptr) << c.id;
    EXPECT_EQ(c.slot(s), first->getComponent<InGameEntity>()) << c.id;
    EXPECT_EQ(c.place(s), nullptr) << c.id << ": the slot is taken";
    EXPECT_EQ(c.slot(s), first->getComponent<InGameEntity>()) << c.id;
    int made = 0;
    for (auto* child : s->object()->children()) made += child->getComponent<InGameEntity>() != nullptr;
    EXPECT_EQ(made, 1) << c.id << ": nothing made for the taken slot";
    // Both cases share one square. Unless the first object is really gone, the next case would
    // count it in `made` too.
    s->Clear();
    runtime.destroyPending();
  }
}

TEST_F(GridWorldTest, TheOldBoardFadesOutThenGoes) {
  auto* grid = board();
  Square* s = grid->Square(0, 0);
  // The handle turns false when the board is destroyed. The squares go with it, so `s` may be read
  // only while the handle holds.
  engine::Handle<engine::Object> node(grid->object());
  std::vector<int> alphas;
  grid->startRoutine(grid->DisappearCoroutine());
  int frames = 1;  // the routine's first frame runs when it starts
  alphas.push_back(s->Alpha());
  while (frames < 40 && node) {
    int before = s->Alpha();
    driver.step();
    ++frames;
    if (node && s->Alpha() != before) alphas.push_back(s->Alpha());
  }
  // The alpha falls by 7 a frame, so 36 drops lead from 255 to 255 - 36 x 7 = 3, which makes 37
  // values.
  ASSERT_EQ(alphas.size(), 37u);
  EXPECT_EQ(frames, 38) << "the board goes on the frame after the last alpha";
  EXPECT_EQ(alphas[0], 255);
  EXPECT_EQ(alphas[1], 248);
  EXPECT_EQ(alphas[36], 3);
  EXPECT_FALSE(node);
}

TEST_F(GridWorldTest, ABouncingElementHoldsTheHeroUntilItLands) {
  auto* grid = board();
  auto* h = hero(grid, 0, 7);
  element("base_BossChest", false, {"TestBounce"});
  engine::Object* chest = grid->PlaceElement(grid->Square(2, 2), "base_BossChest");
  // The chest starts one unit above its square and lands between 0.7 and 0.9 seconds later. Until
  // then the hero counts as animated although he stands still.
  EXPECT_FLOAT_EQ(chest->localPosition.y, 1);
  EXPECT_TRUE(h->IsAnimated());
  driver.runFor(0.7);
  EXPECT_TRUE(h->IsAnimated());
  driver.runFor(0.2);
  EXPECT_FALSE(h->IsAnimated());
  EXPECT_FLOAT_EQ(chest->localPosition.y, 0);

  engine::Object* second = grid->PlaceElement(grid->Square(3, 2), "base_BossChest");
  // One frame gets the bounce going before its chest is removed. The hold must end on this way
  // too, or the hero would stay animated.
  driver.step();
  grid->Square(3, 2)->Clear();
  EXPECT_TRUE(driver.runUntil([&] { return !h->IsAnimated(); }, 0.2)) << "a bounce cut short does not hold the hero";
  (void)second;

  // The board of a stage left behind goes with its bouncing elements.
  auto* other = board();
  other->PlaceElement(other->Square(1, 1), "base_BossChest");
  EXPECT_TRUE(h->IsAnimated());
  other->object()->destroy();
  EXPECT_TRUE(driver.runUntil([&] { return !h->IsAnimated(); }, 0.2)) << "a bounce gone with its board does not hold the hero";
}

TEST_F(GridWorldTest, HelperCornersAndEdges) {
  auto* grid = board();
  // In these cases rows up to 4 give north-west even at the right edge; on rows 5 and 7 the column
  // decides, split between 2 and 3.
  const std::vector<std::tuple<int, int, Direction>> cases = {
      {0, 0, Direction::NORTH_WEST}, {5, 4, Direction::NORTH_WEST}, {2, 5, Direction::SOUTH_WEST},
      {3, 5, Direction::SOUTH_EAST}, {0, 7, Direction::SOUTH_WEST}};
  for (auto [c, r, expected] : cases) {
    auto* e = place(grid, c, r, "forest_Rock");
    EXPECT_EQ(GridWorldHelper::WhereIs(*grid, e), expected) << c << "," << r;
  }
  // The border has 2 x 6 + 2 x 8 - 4 = 24 squares. The rocks on (0, 0), (5, 4) and (0, 7) lie on
  // it, the two on row 5 do not.
  EXPECT_EQ(GridWorldHelper::EdgeWalkableSquares(*grid).size(), 24u - 3u) << "the border less three rocks on it";
}

}  // namespace
