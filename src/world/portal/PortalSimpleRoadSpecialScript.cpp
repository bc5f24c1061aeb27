/*
 * Gives the road squares between portals a sprite drawn from a single list, whatever their
 * neighbours; squares that keep their own ground use no draw.
 */
#include "world/portal/PortalSimpleRoadSpecialScript.h"

#include "world/portal/PortalRoads.h"

namespace world {

void PortalSimpleRoadSpecialScript::Execute(GridWorld& gridWorld) {
  const auto road = PortalRoadSquares(gridWorld);
  for (Square* square : road) ApplySprite(road, *square);
}

void PortalSimpleRoadSpecialScript::ApplySprite(const std::vector<Square*>&, Square& square) {
  if (KeepsItsGround(square)) return;
  SetGroundSprite(square, DrawRoadSprite(grounds, "grounds"));
}

}  // namespace world
