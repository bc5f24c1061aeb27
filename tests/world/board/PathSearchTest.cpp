/*
 * Tests the search for a way across a board, read back through Path() as squares from start to
 * destination, or empty when there is none. The constructor takes the board, the mover, the
 * destination and a flag for the check mode, and runs the search at once; SetDestination and a
 * further call aim the same search anew. Expected routes are written out as coordinates, so they
 * also fix how ties are broken.
 */
#include <gtest/gtest.h>

#include "BoardFixture.h"
#include "world/board/AStarPath.h"
#include "world/board/GridWorldHelper.h"

using namespace world;
using namespace boardtest;

namespace {

class PathSearchTest : public BoardTest {};

TEST_F(PathSearchTest, TheSquareAboveWinsEveryTie) {
  auto* grid = board();
  auto* walker = place<Character>(grid, 0, 7, "forest_Goblin");
  AStarPath search(*grid, walker, grid->Square(5, 0), false);
  EXPECT_EQ(coords(search.Path()), (Coords{{0, 7}, {0, 6}, {0, 5}, {0, 4}, {0, 3}, {0, 2}, {0, 1}, {0, 0}, {1, 0},
                                           {2, 0}, {3, 0}, {4, 0}, {5, 0}}));
  // (3, 3) is one step right and one down from (2, 2), so both orders are equally short; going
  // down first is expected.
  auto* other = place<Character>(grid, 2, 2, "forest_Bat");
  AStarPath diagonal(*grid, other, grid->Square(3, 3), false);
  ASSERT_GE(diagonal.Path().size(), 2u);
  EXPECT_EQ(coords({diagonal.Path()[1]}), (Coords{{2, 3}})) << "below is discovered before right";
}

TEST_F(PathSearchTest, WhatBlocksTheDestinationDependsOnTheMode) {
  auto* grid = board();
  auto* walker = place<Character>(grid, 0, 7, "forest_Goblin");
  place<Character>(grid, 3, 3, "forest_Bat");
  place(grid, 4, 4, "forest_Rock");
  place<Breakable>(grid, 5, 5, "forest_Door");
  struct Case {
    int col, row;
    bool toCheckGrid, found;
  };
  // Check mode lets the search end on a character or a breakable element, which block it
  // otherwise; a rock blocks even then. The last case asks for the walker's own square, which
  // yields an empty path.
  for (auto c : {Case{3, 3, false, false}, Case{3, 3, true, true}, Case{4, 4, true, false}, Case{5, 5, false, false},
                 Case{5, 5, true, true}, Case{0, 7, false, false}}) {
    AStarPath search(*grid, walker, grid->Square(c.col, c.row), c.toCheckGrid);
    EXPECT_EQ(!search.Path().empty(), c.found) << c.col << "," << c.row << (c.toCheckGrid ? " check" : "");
    if (c.found) {
      EXPECT_EQ(search.Path().back(), grid->Square(c.col, c.row));
    }
  }
}

TEST_F(PathSearchTest, AnUnreachableDestinationLeavesTheUnfinishedChain) {
  auto* grid = board();
  auto* walker = place<Character>(grid, 0, 7, "forest_Goblin");
  for (int c = 0; c < 6; ++c) place(grid, c, 3, "forest_Rock");
  AStarPath search(*grid, walker, grid->Square(2, 0), false);
  // A failure shows as an empty Path(); the squares reached so far are kept apart, starting at the
  // mover.
  EXPECT_TRUE(search.Path().empty());
  ASSERT_FALSE(search.UnfinishedPath().empty());
  EXPECT_EQ(search.UnfinishedPath().front(), grid->Square(0, 7));
  EXPECT_FALSE(walker->MoveToSquare(grid->Square(2, 0), 3));
  EXPECT_FALSE(walker->IsAnimated());
}

TEST_F(PathSearchTest, ALargeEntitySearchesFromItsCornerAndMovesItsTopLeftSquare) {
  auto* grid = board();
  auto* low = place<Enormous>(grid, 1, 5, "forest_Troll", {2, 2});
  EXPECT_EQ(GridWorldHelper::WhereIs(*grid, low), Direction::SOUTH_WEST);
  // On the lower half the search runs for the bottom-left corner, from (1, 6) to (1, 3). The path
  // is then moved up one row for the top-left square, which gives (1, 5) to (1, 2).
  AStarPath fromLow(*grid, low, grid->Square(1, 3), false);
  ASSERT_FALSE(fromLow.Path().empty());
  EXPECT_EQ(fromLow.Path().front(), grid->Square(1, 5)) << "the search starts at (1, 6), the path at the top-left";
  EXPECT_EQ(fromLow.Path().back(), grid->Square(1, 2));
}

TEST_F(PathSearchTest, AShiftedPathNeverLeavesTheBoard) {
  auto* grid = board();
  auto* troll = place<Enormous>(grid, 0, 5, "forest_Troll", {2, 2});
  AStarPath search(*grid, troll, grid->Square(0, 0), false);  // from (0, 6), shifted one row up
  ASSERT_FALSE(search.Path().empty());
  for (Square* s : search.Path()) ASSERT_NE(s, nullptr);
  EXPECT_EQ(search.Path().front(), grid->Square(0, 5));
  EXPECT_EQ(search.Path().back(), grid->Square(0, 0)) << "the square for row -1 is cut off";
}

TEST_F(PathSearchTest, TheOwnFootprintDoesNotBlock) {
  auto* grid = board();
  auto* troll = place<Enormous>(grid, 1, 1, "forest_Troll", {2, 2});
  // (2, 1) lies both on the way and in the troll's own footprint.
  AStarPath search(*grid, troll, grid->Square(3, 1), false);
  EXPECT_EQ(coords(search.Path()), (Coords{{1, 1}, {2, 1}, {3, 1}}));
}

TEST_F(PathSearchTest, ReAimingOneSearchGivesTheSameAnswersAsFreshOnes) {
  auto* grid = board();
  auto* walker = place<Character>(grid, 2, 7, "forest_Goblin");
  for (int c = 1; c < 6; ++c) place(grid, c, 3, "forest_Rock");
  AStarPath reused(*grid, walker, grid->Square(0, 0), true);
  for (int c = 0; c < 6; ++c) {
    // The old destination and the state of the last search must not leak into the next, so each
    // answer is compared with a new object. The wall leaves column 0 as the only gap.
    reused.SetDestination(grid->Square(c, 0));
    reused.ApplyAStarFromSquareToCheckGrid();
    auto path = reused.Path();
    AStarPath fresh(*grid, walker, grid->Square(c, 0), true);
    EXPECT_EQ(coords(path), coords(fresh.Path())) << "column " << c;
    EXPECT_FALSE(path.empty());
  }
}

TEST_F(PathSearchTest, ABareSquareSearchIgnoresEveryEntity) {
  auto* grid = board();
  place(grid, 1, 0, "forest_Rock");
  AStarPathWithoutEntity search(*grid, grid->Square(0, 0), grid->Square(2, 0), false);
  // No mover is given, but the rock still closes (1, 0): the way takes 5 squares instead of 3.
  EXPECT_EQ(coords(search.Path()), (Coords{{0, 0}, {0, 1}, {1, 1}, {2, 1}, {2, 0}}));
  AStarPathWithoutEntity same(*grid, grid->Square(0, 0), grid->Square(0, 0), false);
  EXPECT_TRUE(same.Path().empty());
}

}  // namespace
