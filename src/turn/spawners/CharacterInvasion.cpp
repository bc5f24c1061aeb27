/*
 * Counts turn ends and, once enough have passed, releases a random newcomer on a random walkable
 * edge square, then announces it on its own entity.
 */
#include "turn/spawners/CharacterInvasion.h"

#include "engine/objects/Object.h"
#include "turn/spawners/SpawnerHelper.h"
#include "world/board/GridWorld.h"
#include "world/board/GridWorldHelper.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"

namespace turn {

bool CharacterInvasion::OnEvent(const std::string& eventId, world::EventArgs*) {
  if (eventId != "TurnEnd") return false;
  // With numTurns at 5, the first four turn ends stop here and the fifth invades. A failed attempt
  // leaves the count at 5, so the sixth tries again.
  if (++turns < numTurns) return false;
  return Invade();
}

bool CharacterInvasion::Invade() {
  auto* self = object()->getComponent<world::InGameEntity>();
  world::Square* here = self ? self->CurrentSquare() : nullptr;
  world::GridWorld* board = here ? here->Grid() : nullptr;
  if (!board) return false;
  world::Square* square = SpawnerHelper::DrawSquare(world::GridWorldHelper::EdgeWalkableSquares(*board));
  if (!square) return false;
  // Counted again only once someone came: a newcomer too big for that edge tries next time.
  world::InGameEntity* newcomer = SpawnerHelper::Release(SpawnerHelper::DrawId(characterIds), square);
  if (!newcomer) return false;
  turns = 0;
  // The event carries the newcomer's object, not its entity component.
  self->FireEvent("CharacterInvasion", world::EventArgs(newcomer->object()));
  return true;
}

}  // namespace turn
