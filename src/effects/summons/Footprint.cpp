#include "effects/summons/Footprint.h"

#include "world/board/GridWorld.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"

namespace effects {

bool Footprint::Fits(const world::Square* topLeft, world::Point size, const world::InGameEntity* bearer) {
  const world::GridWorld* board = topLeft ? topLeft->Grid() : nullptr;
  if (!board || size.x < 1 || size.y < 1) return false;
  for (int i = 0; i < size.x; ++i)
    for (int j = 0; j < size.y; ++j) {
      const world::Square* square = board->Square(topLeft->ColumnIndex() + i, topLeft->RowIndex() + j);
      if (!square || !Walkable(*square, bearer)) return false;
    }
  return true;
}

std::vector<world::Square*> Footprint::Landings(const world::GridWorld& board, world::Point size,
                                                const world::InGameEntity* bearer) {
  std::vector<world::Square*> landings;
  for (world::Square* square : board.Squares())
    if (Fits(square, size, bearer)) landings.push_back(square);
  return landings;
}

bool Footprint::Walkable(const world::Square& square, const world::InGameEntity* bearer) {
  world::InGameEntity* character = square.Character();
  if (character && character != bearer) return false;
  if (bearer && bearer->IsEnormous()) return square.IsWalkableForEnormous(bearer);
  world::InGameEntity* element = square.Element();
  return !element || element->IsWalkable();
}

}  // namespace effects
