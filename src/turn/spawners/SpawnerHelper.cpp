/*
 * Spawns a character by id through the game context, then improves it and lets it arrive, in that
 * order. The draws beside it give callers a random id or square to pass in, and their empty
 * results are ones Release turns away.
 */
#include "turn/spawners/SpawnerHelper.h"

#include "engine/time/Random.h"
#include "turn/characters/CharacterHelper.h"
#include "world/GameContext.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"

namespace turn {

world::InGameEntity* SpawnerHelper::Release(const std::string& id, world::Square* square) {
  if (id.empty() || !square) return nullptr;
  world::InGameEntity* character = world::GameContext::instance().Spawn(id, square);
  if (!character) return nullptr;
  Improve(*character);
  Arrive(*character);
  return character;
}

void SpawnerHelper::Improve(world::InGameEntity& character) { CharacterHelper::ImproveCharacter(&character); }

void SpawnerHelper::Arrive(world::InGameEntity& character) {
  // The squares react before "OnMoveFinish" is fired, so handlers of that event run after every
  // covered square has been stomped.
  for (world::Square* square : character.CurrentSquares()) square->SquareIsStomped(&character);
  character.FireEvent("OnMoveFinish");
}

std::string SpawnerHelper::DrawId(const std::vector<std::string>& ids) {
  if (ids.empty()) return "";
  // The upper bound is taken as exclusive: three ids give range(0, 3), hence an index of 0, 1 or
  // 2.
  return ids[static_cast<std::size_t>(engine::Random::shared().range(0, static_cast<int>(ids.size())))];
}

world::Square* SpawnerHelper::DrawSquare(const std::vector<world::Square*>& squares) {
  if (squares.empty()) return nullptr;
  return squares[static_cast<std::size_t>(engine::Random::shared().range(0, static_cast<int>(squares.size())))];
}

}  // namespace turn
