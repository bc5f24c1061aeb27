/*
 * Clears the surface of the square its entity stands on, and answers false even when it did so.
 */
#include "effects/surfaces/CleanSurface.h"

#include "effects/elements/ElementRules.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"

namespace effects {

bool CleanSurface::ApplyEffect(const std::string&, world::EventArgs*) {
  world::InGameEntity* self = ElementRules::Element(*this);
  if (self && self->CurrentSquare()) self->CurrentSquare()->RemoveSurface();
  return false;
}

}  // namespace effects
