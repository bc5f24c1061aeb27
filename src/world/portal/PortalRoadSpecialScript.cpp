/*
 * Turns the road between the portals into ground sprites that fit together. Execute takes the
 * complete road from PortalRoadSquares before any sprite is set; ApplySprite then tests a square's
 * eight neighbours against that road, ListFor picks the list, and the helpers shared with the
 * simple road draw a sprite and set it. Paths and sprites draw on the same seeded source, so
 * changing the order or number of draws changes the level a seed gives.
 */
#include "world/portal/PortalRoadSpecialScript.h"

#include <algorithm>
#include <utility>

#include "world/board/GridWorld.h"
#include "world/board/Square.h"
#include "world/portal/PortalRoads.h"

namespace world {

namespace {

using Script = PortalRoadSpecialScript;
using List = Script::Sprites Script::*;

// Serves both the field registration and the names in error messages. A list left out here would
// not be registered as a field, and NameOf would answer "?" for it.
const std::pair<const char*, List> kLists[] = {
    {"rightBorderGrounds", &Script::rightBorderGrounds},
    {"bottomBorderGrounds", &Script::bottomBorderGrounds},
    {"leftBorderGrounds", &Script::leftBorderGrounds},
    {"topBorderGrounds", &Script::topBorderGrounds},
    {"topRightBorderGrounds", &Script::topRightBorderGrounds},
    {"topLeftBorderGrounds", &Script::topLeftBorderGrounds},
    {"bottomRightBorderGrounds", &Script::bottomRightBorderGrounds},
    {"bottomLeftBorderGrounds", &Script::bottomLeftBorderGrounds},
    {"noBorderGrounds", &Script::noBorderGrounds},
    {"leftAndRightBorderGrounds", &Script::leftAndRightBorderGrounds},
    {"topAndBottomBorderGrounds", &Script::topAndBottomBorderGrounds},
    {"topRightAngleBorderGrounds", &Script::topRightAngleBorderGrounds},
    {"topLeftAngleBorderGrounds", &Script::topLeftAngleBorderGrounds},
    {"bottomRightAngleBorderGrounds", &Script::bottomRightAngleBorderGrounds},
    {"bottomLeftAngleBorderGrounds", &Script::bottomLeftAngleBorderGrounds},
    {"rightBorderTwoAnglesGrounds", &Script::rightBorderTwoAnglesGrounds},
    {"bottomBorderTwoAnglesGrounds", &Script::bottomBorderTwoAnglesGrounds},
    {"leftBorderTwoAnglesGrounds", &Script::leftBorderTwoAnglesGrounds},
    {"topBorderTwoAnglesGrounds", &Script::topBorderTwoAnglesGrounds},
};

// A null square counts as no road, so neighbours beyond the board's edge need no test of their
// own.
bool OnRoad(const std::vector<Square*>& road, const Square* square) {
  return square && std::find(road.begin(), road.end(), square) != road.end();
}

}  // namespace

void PortalRoadSpecialScript::describeFields(engine::Fields<PortalRoadSpecialScript>& f) {
  for (const auto& [name, list] : kLists) f.add(name, list);
}

const char* PortalRoadSpecialScript::NameOf(List list) {
  for (const auto& [name, member] : kLists)
    if (member == list) return name;
  return "?";
}

// The sides without road decide the border: with road right, left and below, only the top is open,
// which gives topBorderTwoAnglesGrounds. A diagonal matters only where exactly two adjacent sides
// are road: right and below give topLeftBorderGrounds if belowRight is road too, else
// topLeftAngleBorderGrounds.
List PortalRoadSpecialScript::ListFor(const Neighbours& n) {
  if (n.right && n.left) {
    if (n.above && n.below) return &Script::noBorderGrounds;
    if (n.below) return &Script::topBorderTwoAnglesGrounds;
    if (n.above) return &Script::bottomBorderTwoAnglesGrounds;
    return &Script::topAndBottomBorderGrounds;
  }
  if (n.right) {
    if (n.above && n.below) return &Script::leftBorderTwoAnglesGrounds;
    if (n.above) return n.aboveRight ? &Script::bottomLeftBorderGrounds : &Script::bottomLeftAngleBorderGrounds;
    if (n.below) return n.belowRight ? &Script::topLeftBorderGrounds : &Script::topLeftAngleBorderGrounds;
    // A dead end has no list of its own: road only to the right shares the list of the corner
    // joining right and above.
    return &Script::bottomLeftAngleBorderGrounds;
  }
  if (n.left) {
    if (n.above && n.below) return &Script::rightBorderTwoAnglesGrounds;
    if (n.above) return n.aboveLeft ? &Script::bottomRightBorderGrounds : &Script::bottomRightAngleBorderGrounds;
    if (n.below) return n.belowLeft ? &Script::topRightBorderGrounds : &Script::topRightAngleBorderGrounds;
    return &Script::bottomRightAngleBorderGrounds;
  }
  // Reached with no road on either side, so vertical pieces, vertical ends and isolated squares
  // all end here.
  return &Script::leftAndRightBorderGrounds;
}

void PortalRoadSpecialScript::Execute(GridWorld& gridWorld) {
  const auto road = PortalRoadSquares(gridWorld);
  for (Square* square : road) ApplySprite(road, *square);
}

void PortalRoadSpecialScript::ApplySprite(const std::vector<Square*>& road, Square& square) {
  // Such a square uses up no draw, yet it stays in the road, so its neighbours still join up with
  // it.
  if (KeepsItsGround(square)) return;
  GridWorld* grid = square.Grid();
  if (!grid) return;
  const int c = square.ColumnIndex(), r = square.RowIndex();
  auto at = [&](int dc, int dr) { return OnRoad(road, grid->Square(c + dc, r + dr)); };
  // Filled by position, in the order Neighbours declares its fields. Rows grow downwards: dr = -1
  // is above.
  const Neighbours n{at(1, 0), at(-1, 0), at(0, -1), at(0, 1), at(1, -1), at(1, 1), at(-1, -1), at(-1, 1)};
  const List list = ListFor(n);
  SetGroundSprite(square, DrawRoadSprite(this->*list, NameOf(list)));
}

}  // namespace world
