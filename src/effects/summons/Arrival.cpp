#include "effects/summons/Arrival.h"

#include "engine/objects/Handle.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"

namespace effects {

void Arrival::Arrive(world::InGameEntity& character) {
  engine::Handle<world::InGameEntity> self(&character);
  for (world::Square* square : character.CurrentSquares()) {
    if (!self) return;
    square->SquareIsStomped(&character);
  }
  if (self) character.FireEvent("OnMoveFinish");
}

}  // namespace effects
