/*
 * Finds the character's board entity on first need and keeps it in a handle, searching again while
 * that is empty, and reaches the board through the square the entity stands on.
 */
#include "turn/ai/Goal.h"

#include "world/board/InGameEntity.h"
#include "world/board/Square.h"

namespace turn {

void Goal::awake() { Entity(); }

world::InGameEntity* Goal::Entity() {
  if (!entity_ && object()) entity_ = object()->getComponent<world::InGameEntity>();
  return entity_.get();
}

world::GridWorld* Goal::Board() {
  auto* self = Entity();
  world::Square* square = self ? self->CurrentSquare() : nullptr;
  return square ? square->Grid() : nullptr;
}

}  // namespace turn
