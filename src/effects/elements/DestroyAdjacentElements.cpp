/*
 * Rolls for each element found around its object, and on the object's own square if that is
 * switched on, and sends "Destroy" to those hit. The object is passed as the destroyer. It reports
 * false even after destroying something.
 */
#include "effects/elements/DestroyAdjacentElements.h"

#include "effects/core/EffectRules.h"
#include "effects/elements/ElementRules.h"
#include "effects/elements/InflammableElement.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"

namespace effects {

bool DestroyAdjacentElements::ApplyEffect(const std::string&, world::EventArgs*) {
  world::InGameEntity* self = ElementRules::Element(*this);
  if (!self || !self->CurrentSquare()) return false;
  auto squares = self->DiagonalAndAdjacentSquares();
  if (sameSquareDestruction) squares.push_back(self->CurrentSquare());
  for (world::Square* square : squares) {
    world::InGameEntity* element = square->Element();
    if (!element || element == self) continue;
    if (EffectRules::Chance(probability) && !Spares(element)) ElementRules::Destroy(element, self);
  }
  return false;
}

// With the flag on nothing is spared; with it off, carrying InflammableElement is enough.
bool DestroyAdjacentElements::Spares(const world::InGameEntity* element) const {
  return !destroyInflammableElements && element->object()->getComponent<InflammableElement>();
}

}  // namespace effects
