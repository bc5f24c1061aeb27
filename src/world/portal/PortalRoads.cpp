/*
 * Finds which squares join a board's portals and holds the steps both road scripts share for
 * changing their ground. A front square is picked for each portal, each front is linked by a path
 * to another one drawn at random, and the paths merge into one list without repeats. Destinations
 * and sprites come from LevelGenerationSource, so the sequence of draws must stay stable for a
 * seed to give the same level.
 */
#include "world/portal/PortalRoads.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/drawing/SpriteRenderer.h"
#include "world/board/AStarPath.h"
#include "world/board/GridWorld.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"
#include "world/level/StageSources.h"
#include "world/level/generators/SpecificGroundGenerator.h"
#include "world/portal/Portal.h"

namespace world {

namespace {

// Two portals may share a front, which is then listed twice; a portal with no square below, right
// or left adds nothing.
std::vector<Square*> Fronts(const GridWorld& grid) {
  std::vector<Square*> fronts;
  for (Square* square : grid.Squares()) {
    InGameEntity* element = square->Element();
    if (!element || !element->object()->getComponent<Portal>()) continue;
    Square* front = square->SquareBelow();
    if (!front) front = square->SquareRight();
    if (!front) front = square->SquareLeft();
    if (front) fronts.push_back(front);
  }
  return fronts;
}

}  // namespace

std::vector<Square*> PortalRoadSquares(GridWorld& grid) {
  std::vector<Square*> road;
  const std::vector<Square*> fronts = Fronts(grid);
  // Returns before the source is touched: with fewer than two fronts no draw is used.
  if (fronts.size() < 2) return road;
  SeededRandom& random = LevelGenerationSource();
  const int count = static_cast<int>(fronts.size());
  for (Square* from : fronts) {
    // Its only destinations would be itself: the redraw would never end.
    if (std::all_of(fronts.begin(), fronts.end(), [from](Square* f) { return f == from; })) continue;
    // Redraws until the destination differs as a square, not as an index. With fronts A, A, B and
    // from = A, the draws 0 and 1 are rejected and only 2 ends the loop, so the number of draws
    // used varies.
    Square* to = fronts[static_cast<std::size_t>(random.Next(0, count))];
    while (to == from) to = fronts[static_cast<std::size_t>(random.Next(0, count))];
    AStarPathWithoutEntity path(grid, from, to, false);
    for (Square* square : path.Path())
      if (std::find(road.begin(), road.end(), square) == road.end()) road.push_back(square);
  }
  return road;
}

bool KeepsItsGround(const Square& square) {
  InGameEntity* element = square.Element();
  return element && element->object()->getComponent<SpecificGroundGenerator>();
}

std::string DrawRoadSprite(const std::vector<std::string>& sprites, const char* listName) {
  // Drawn even from an empty list, so the draws after it stay where they are.
  const int index = LevelGenerationSource().Next(0, static_cast<int>(sprites.size()));
  if (sprites.empty()) {
    engine::Log::error(std::string("Content error: the road's ") + listName + " has no sprite");
    return "";
  }
  return sprites[static_cast<std::size_t>(index)];
}

// An empty sprite, as DrawRoadSprite gives for an empty list, leaves the ground as it was.
void SetGroundSprite(Square& square, const std::string& sprite) {
  engine::Object* ground = square.Ground();
  auto* renderer = ground ? ground->getComponent<engine::SpriteRenderer>() : nullptr;
  if (renderer && !sprite.empty()) renderer->sprite = sprite;
}

}  // namespace world
