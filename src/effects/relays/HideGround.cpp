/*
 * On "Spawn", deactivates the ground object of each square its entity occupies. Squares without
 * ground are skipped, and nothing here shows the ground again if the entity later moves.
 */
#include "effects/relays/HideGround.h"

#include "engine/objects/Object.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"

namespace effects {

bool HideGround::OnEvent(const std::string& eventId, world::EventArgs*) {
  if (eventId != "Spawn") return false;
  auto* self = object()->getComponent<world::InGameEntity>();
  if (!self) return false;
  for (world::Square* square : self->CurrentSquares())
    if (engine::Object* ground = square->Ground()) ground->setActive(false);
  return false;
}

}  // namespace effects
