#include "turn/characters/Walker.h"

#include "world/board/InGameEntity.h"
#include "world/board/Square.h"

namespace turn {

bool Walker::OnEvent(const std::string& eventId, world::EventArgs* args) {
  if (eventId != "MoveToSquare" || !args) return false;
  return MoveToSquare(args->get<world::Square>(0));
}

bool Walker::MoveToSquare(world::Square* square) {
  auto* self = object()->getComponent<world::InGameEntity>();
  return self && square && self->MoveToSquare(square, speed);
}

}  // namespace turn
