/*
 * Keeps a side-view sprite facing the way its character moves, by setting flipX from the direction
 * in argument 0 of a start event. The sprite is looked up once at awake, and each event returns
 * false whether or not it changed anything.
 */
#include "turn/characters/ProfileCharacterFlipper.h"

#include "engine/objects/Object.h"
#include "engine/drawing/SpriteRenderer.h"
#include "world/board/Direction.h"

namespace turn {

void ProfileCharacterFlipper::awake() { sprite_ = object()->getComponent<engine::SpriteRenderer>(); }

bool ProfileCharacterFlipper::OnEvent(const std::string& eventId, world::EventArgs* args) {
  if (eventId != "OnMoveStart" && eventId != "AnimationStart") return false;
  auto direction = args ? args->integer(0) : std::nullopt;
  engine::SpriteRenderer* sprite = sprite_.get();
  if (!direction || !sprite) return false;
  switch (static_cast<world::Direction>(*direction)) {
    case world::Direction::WEST:
    case world::Direction::SOUTH_WEST:
    case world::Direction::NORTH_WEST:
      sprite->flipX = false;
      break;
    case world::Direction::EAST:
    case world::Direction::NORTH_EAST:
    case world::Direction::SOUTH_EAST:
      sprite->flipX = true;
      break;
    // A direction with no west or east part leaves flipX alone, so the character keeps its last
    // facing.
    default:
      break;
  }
  return false;
}

}  // namespace turn
