/*
 * Places a viewer, elements and characters on small boards and checks who sees what, and through
 * which squares neighbours touch. Sight is asked through the helper, and the viewer's Vision
 * component then holds the square where the target was seen. Coordinates are column first, then
 * row, with row 0 at the top.
 */
#include "turn/characters/Vision.h"

#include "turn/AiFixture.h"
#include "turn/characters/InGameEntityHelper.h"

using namespace turntest;

namespace {

class VisionTest : public AiTest {};

TEST_F(VisionTest, SeesItsNeighboursAndAlongRowsAndColumnsUpToWhatBlocksTheView) {
  // Board 6 x 8, the viewer in column 2, row 4.
  struct Case {
    const char* what;
    int col, row;
    bool seen;
  };
  const std::vector<Case> cases{
      {"a diagonal neighbour behind blockers", 3, 3, true},
      {"far up the column", 2, 0, false},  // behind the rock at (2, 2)
      {"between the viewer and the rock", 2, 3, true},
      {"far down the column", 2, 7, true},
      {"far along the row, to the left", 0, 4, true},
      {"along the row behind a see-through element", 5, 4, true},
      {"off every line", 4, 6, false},
      {"off every line, near the diagonal", 0, 2, false},
  };
  for (const auto& c : cases) {
    auto* grid = Board(6, 8);
    auto* viewer = Walking(grid, 2, 4, {"forest_Viewer"});
    // The last argument says whether the element blocks the view. This rock hides (2, 0) from the
    // viewer at (2, 4), while the see-through elements at (3, 4) and (2, 5) leave (5, 4) and (2,
    // 7) visible.
    Element(grid, 2, 2, true);
    Element(grid, 3, 4, false);
    Element(grid, 2, 5, false);
    // Blockers around the diagonal target do not hide it.
    Element(grid, 3, 2, true);
    Element(grid, 4, 3, true);
    auto* target = Computer(grid, c.col, c.row, {"forest_Target"});
    EXPECT_EQ(turn::InGameEntityHelper::SeeTarget(viewer, target), c.seen) << c.what;
    // Read after SeeTarget, because the square reflects that last look: it is null when the target
    // was not seen.
    auto* eyes = viewer->object()->getComponent<turn::Vision>();
    EXPECT_EQ(eyes->TargetSquareVisible(), c.seen ? grid->Square(c.col, c.row) : nullptr) << c.what;
    // Each case uses a fresh board, so the old one is removed with its destruction flushed before
    // the next is built.
    grid->object()->destroy();
    runtime.destroyPending();
  }
}

TEST_F(VisionTest, AViewBlockingElementIsSeenAViewBlockingCharacterAtDistanceIsNot) {
  auto* grid = Board(6, 8);
  auto* viewer = Walking(grid, 0, 4, {"forest_Viewer"});
  Element(grid, 3, 4, true);
  // The blocker's own square is still visible; the view ends behind it, at (4, 4).
  EXPECT_TRUE(turn::InGameEntityHelper::SeeSquare(viewer, grid->Square(3, 4)));
  EXPECT_FALSE(turn::InGameEntityHelper::SeeSquare(viewer, grid->Square(4, 4)));

  // The wall stands three squares up the viewer's column. Unlike the element above, it hides
  // itself as well as what is behind it.
  auto* wall = Computer(grid, 0, 1, {"forest_Wall"});
  wall->blockView = true;
  auto* behind = Computer(grid, 0, 0, {"forest_Behind"});
  EXPECT_FALSE(turn::InGameEntityHelper::SeeTarget(viewer, wall));
  EXPECT_FALSE(turn::InGameEntityHelper::SeeTarget(viewer, behind));
  // The square just in front of the wall is visible, so it is the wall that ends the view and not
  // the distance.
  EXPECT_TRUE(turn::InGameEntityHelper::SeeSquare(viewer, grid->Square(0, 2)));
  // Right next to the viewer it is seen all the same.
  auto* near = Computer(grid, 1, 3, {"forest_Near"});
  near->blockView = true;
  EXPECT_TRUE(turn::InGameEntityHelper::SeeTarget(viewer, near));
}

TEST_F(VisionTest, WithoutEyesNothingIsSeen) {
  auto* grid = Board(4, 4);
  // Computer() adds no Vision component, so even a direct neighbour goes unseen.
  auto* blind = Computer(grid, 0, 0, {"forest_Blind"});
  auto* target = Computer(grid, 1, 0, {"forest_Target"});
  EXPECT_FALSE(turn::InGameEntityHelper::SeeTarget(blind, target));
}

TEST_F(VisionTest, NeighboursTouchThroughTheSquaresFacingEachOther) {
  auto* grid = Board(6, 6);
  // The size of 2 x 2 makes it cover columns 1 to 2 and rows 1 to 2. So (2, 2) faces the right
  // neighbour at (3, 2), and (1, 2) faces the lower one at (1, 3).
  auto* big = Computer(grid, 1, 1, {"forest_Big", 1, 3, true, false, 1, {2, 2}});
  auto* right = Computer(grid, 3, 2, {"forest_Right"});
  auto* below = Computer(grid, 1, 3, {"forest_Below"});
  auto* away = Computer(grid, 5, 5, {"forest_Away"});
  using Helper = turn::InGameEntityHelper;
  EXPECT_EQ(Helper::TargetAdjacentInteractableSquare(big, right), grid->Square(3, 2));
  EXPECT_EQ(Helper::ActorAdjacentInteractableSquare(big, right), grid->Square(2, 2));
  EXPECT_EQ(Helper::TargetAdjacentInteractableSquare(big, below), grid->Square(1, 3));
  EXPECT_EQ(Helper::ActorAdjacentInteractableSquare(big, below), grid->Square(1, 2));
  // With the roles swapped, the actor's square is the small character's own.
  EXPECT_EQ(Helper::ActorAdjacentInteractableSquare(right, big), grid->Square(3, 2));
  // No contact, or no target at all, gives null instead of a nearest square.
  EXPECT_EQ(Helper::TargetAdjacentInteractableSquare(big, away), nullptr);
  EXPECT_EQ(Helper::ActorAdjacentInteractableSquare(big, away), nullptr);
  EXPECT_EQ(Helper::TargetAdjacentInteractableSquare(big, nullptr), nullptr);
}

}  // namespace
