/*
 * Places its surface on each square the entity covers, so a large one leaves several. Squares
 * without a board are skipped, and the false answer says nothing about success.
 */
#include "effects/surfaces/SurfaceModifier.h"

#include "effects/elements/ElementRules.h"
#include "world/board/GridWorld.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"

namespace effects {

bool SurfaceModifier::DefaultEffect(world::EventArgs*) {
  world::InGameEntity* self = ElementRules::Element(*this);
  if (!self) return false;
  for (world::Square* square : self->CurrentSquares())
    if (world::GridWorld* board = square->Grid()) board->PlaceSurface(square, surfaceId);
  return false;
}

}  // namespace effects
