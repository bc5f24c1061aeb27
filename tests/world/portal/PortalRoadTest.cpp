/*
 * Checks the road between portals in three steps: which sprite list a pattern of neighbours
 * selects, which squares form the road, and what the two scripts paint and draw at random. The
 * board tests place portals, run a script on the grid and read the ground sprites back. Where
 * draws or sprites are compared, the seed is reinitialised just before the script runs.
 */
#include <gtest/gtest.h>

#include "engine/drawing/SpriteRenderer.h"
#include "world/portal/PortalRoadSpecialScript.h"
#include "world/portal/PortalRoads.h"
#include "world/portal/PortalSimpleRoadSpecialScript.h"
#include "PortalFixture.h"

namespace {

using Script = world::PortalRoadSpecialScript;

class PortalRoadTest : public portaltest::PortalTest {
 protected:
  std::string GroundOf(int col, int row) {
    return grid->Square(col, row)->Ground()->getComponent<engine::SpriteRenderer>()->sprite;
  }
  // Each list the road below reads holds one sprite named as the list.
  static void NameEverySprite(Script& script) {
    // With one sprite in each list, the name read back tells which list was used, whatever the
    // random pick. A straight road needs just these three: two ends and the middle.
    for (auto member : {&Script::topAndBottomBorderGrounds, &Script::bottomLeftAngleBorderGrounds,
                        &Script::bottomRightAngleBorderGrounds})
      script.*member = {Script::NameOf(member)};
  }
};

// R, L, A, B and the diagonal that decides a corner.
TEST(PortalRoadPieces, EachPatternOfRoadNeighboursTakesItsList) {
  struct Case {
    Script::Neighbours n;
    const char* list;
  };
  // The last four flags are aboveRight, belowRight, aboveLeft and belowLeft. A corner looks at the
  // diagonal between its two neighbours: right and above with aboveRight give
  // bottomLeftBorderGrounds, without it bottomLeftAngleBorderGrounds. With neither right nor left,
  // the list is leftAndRightBorderGrounds whatever the rest holds.
  const Case cases[] = {
      {{1, 1, 1, 1, 0, 0, 0, 0}, "noBorderGrounds"},
      {{1, 1, 0, 1, 0, 0, 0, 0}, "topBorderTwoAnglesGrounds"},
      {{1, 1, 1, 0, 0, 0, 0, 0}, "bottomBorderTwoAnglesGrounds"},
      {{1, 1, 0, 0, 0, 0, 0, 0}, "topAndBottomBorderGrounds"},
      {{1, 0, 1, 1, 0, 0, 0, 0}, "leftBorderTwoAnglesGrounds"},
      {{1, 0, 1, 0, 1, 0, 0, 0}, "bottomLeftBorderGrounds"},
      {{1, 0, 1, 0, 0, 0, 0, 0}, "bottomLeftAngleBorderGrounds"},
      {{1, 0, 0, 1, 0, 1, 0, 0}, "topLeftBorderGrounds"},
      {{1, 0, 0, 1, 0, 0, 0, 0}, "topLeftAngleBorderGrounds"},
      {{1, 0, 0, 0, 1, 1, 1, 1}, "bottomLeftAngleBorderGrounds"},
      {{0, 1, 1, 1, 0, 0, 0, 0}, "rightBorderTwoAnglesGrounds"},
      {{0, 1, 1, 0, 0, 0, 1, 0}, "bottomRightBorderGrounds"},
      {{0, 1, 1, 0, 0, 0, 0, 0}, "bottomRightAngleBorderGrounds"},
      {{0, 1, 0, 1, 0, 0, 0, 1}, "topRightBorderGrounds"},
      {{0, 1, 0, 1, 0, 0, 0, 0}, "topRightAngleBorderGrounds"},
      {{0, 1, 0, 0, 0, 0, 0, 0}, "bottomRightAngleBorderGrounds"},
      {{0, 0, 1, 1, 1, 1, 1, 1}, "leftAndRightBorderGrounds"},
      {{0, 0, 1, 0, 0, 0, 0, 0}, "leftAndRightBorderGrounds"},
      {{0, 0, 0, 1, 0, 0, 0, 0}, "leftAndRightBorderGrounds"},
      {{0, 0, 0, 0, 0, 0, 0, 0}, "leftAndRightBorderGrounds"},
  };
  for (const Case& c : cases) {
    const auto& n = c.n;
    EXPECT_STREQ(Script::NameOf(Script::ListFor(c.n)), c.list)
        << n.right << n.left << n.above << n.below << " diagonals " << n.aboveRight << n.belowRight << n.aboveLeft
        << n.belowLeft;
  }
}

TEST_F(PortalRoadTest, TwoPortalsAreJoinedByOneRoadWhosePiecesJoinUp) {
  // Rows grow downwards, so the portals in row 2 have their fronts in row 3, and the road runs
  // from (1, 3) to (4, 3).
  PlacePortal(1, 2);
  PlacePortal(4, 2);
  const auto road = world::PortalRoadSquares(*grid);
  EXPECT_EQ(road, (std::vector<world::Square*>{grid->Square(1, 3), grid->Square(2, 3), grid->Square(3, 3),
                                               grid->Square(4, 3)}))
      << "both ways searched, the squares merged";

  seed->Reinit(2);
  Script script;
  NameEverySprite(script);
  script.Execute(*grid);
  // This end has a road neighbour on its right alone, pattern {1, 0, 0, 0}; the squares between
  // the ends have both right and left.
  EXPECT_EQ(GroundOf(1, 3), "bottomLeftAngleBorderGrounds");
  EXPECT_EQ(GroundOf(2, 3), "topAndBottomBorderGrounds");
  EXPECT_EQ(GroundOf(3, 3), "topAndBottomBorderGrounds");
  EXPECT_EQ(GroundOf(4, 3), "bottomRightAngleBorderGrounds");
  EXPECT_EQ(GroundOf(2, 2), "Grass");

  // The simple script paints over the first one's result and makes no difference between ends and
  // middle.
  seed->Reinit(2);
  world::PortalSimpleRoadSpecialScript simple;
  simple.grounds = {"Road"};
  simple.Execute(*grid);
  for (int col = 1; col <= 4; ++col) EXPECT_EQ(GroundOf(col, 3), "Road");
}

TEST_F(PortalRoadTest, OnePortalDrawsNoRoadAndNoNumber) {
  PlacePortal(1, 2);
  world::PortalSimpleRoadSpecialScript simple;
  simple.grounds = {"Road"};
  simple.Execute(*grid);
  EXPECT_TRUE(leveltest::DrewExactly(L(), 11 + 2, 0));
  EXPECT_EQ(GroundOf(1, 3), "Grass");
}

TEST_F(PortalRoadTest, APortalOnTheBottomRowFacesRightElseLeft) {
  // Row 7 has nothing below it, so this portal fronts on (4, 7). The portal placed second still
  // comes first in the road, as its front in row 3 precedes row 7.
  PlacePortal(3, 7);
  PlacePortal(0, 2);
  const auto road = world::PortalRoadSquares(*grid);
  EXPECT_EQ(road.front(), grid->Square(0, 3)) << "the fronts come in board order";
  EXPECT_NE(std::find(road.begin(), road.end(), grid->Square(4, 7)), road.end());
  // Pending destructions are not run, so the search itself has to leave out a destroyed portal;
  // otherwise (0, 3) would still be joined to (4, 7).
  grid->Square(0, 2)->Element()->Destroy();
  PlacePortal(5, 7);  // its front is on the left, the same as the other's: no road at all
  EXPECT_TRUE(world::PortalRoadSquares(*grid).empty());
}

TEST_F(PortalRoadTest, ASquareThatKeepsItsGroundTakesNoSpriteAndNoDraw) {
  auto afterRoad = [this](bool marked) {
    grid->object()->destroy();
    runtime.destroyPending();
    MakeBoard();
    PlacePortal(1, 2);
    PlacePortal(4, 2);
    if (marked) grid->PlaceElement(grid->Square(2, 3), "forest_Marker");
    seed->Reinit(2);
    world::PortalSimpleRoadSpecialScript simple;
    simple.grounds = {"Road", "Path"};
    simple.Execute(*grid);
    // Braces evaluate the two samples from left to right, so first and second are in draw order; a
    // call with parentheses would not guarantee that.
    return std::pair{GroundOf(2, 3), std::pair{L().Sample(), L().Sample()}};
  };
  auto [plainGround, plainNext] = afterRoad(false);
  auto [keptGround, keptNext] = afterRoad(true);
  EXPECT_EQ(keptGround, "Grass");
  EXPECT_NE(plainGround, "Grass");
  // If the plain run uses n draws, its first sample is number n + 1. The marked run uses n - 1, so
  // its second sample is that same number.
  EXPECT_EQ(keptNext.second, plainNext.first) << "one draw fewer";
}

}  // namespace
