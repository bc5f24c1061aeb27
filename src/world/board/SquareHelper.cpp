/*
 * Works out directions, straight runs and random picks over board squares. The list functions edit
 * the caller's vector in place, and NewFreeSquare chains them: free squares, less the hero's
 * surroundings unless allowed, less the bottom row, then a shuffle and one draw. SquaresBetween
 * takes its heading from WhereIs and follows the neighbour links.
 */
#include "world/board/SquareHelper.h"

#include <algorithm>
#include <utility>

#include "engine/time/Random.h"
#include "world/GameContext.h"
#include "world/SeededRandom.h"
#include "world/board/GridWorld.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"

namespace world {

// Rows grow southward and columns eastward. An offset on both axes counts as diagonal whatever its
// slope: from row 2, column 3 to row 4, column 2 gives SOUTH_WEST. NONE means a null square or
// equal coordinates.
Direction SquareHelper::WhereIs(const Square* origin, const Square* target) {
  if (!origin || !target) return Direction::NONE;
  const int dr = target->RowIndex() - origin->RowIndex();
  const int dc = target->ColumnIndex() - origin->ColumnIndex();
  if (dr > 0) return dc == 0 ? Direction::SOUTH : dc > 0 ? Direction::SOUTH_EAST : Direction::SOUTH_WEST;
  if (dr < 0) return dc == 0 ? Direction::NORTH : dc > 0 ? Direction::NORTH_EAST : Direction::NORTH_WEST;
  return dc > 0 ? Direction::EAST : dc < 0 ? Direction::WEST : Direction::NONE;
}

void SquareHelper::ShuffleSquares(std::vector<Square*>& squares, SeededRandom* random) {
  for (int pass = 0; pass < 3; ++pass)
    for (int n = static_cast<int>(squares.size()); n >= 2; --n) {
      // The upper bound has to be exclusive: on the first step of a pass, index n would lie past
      // the end.
      int i = random ? random->Next(0, n) : engine::Random::shared().range(0, n);
      std::swap(squares[static_cast<std::size_t>(i)], squares[static_cast<std::size_t>(n - 1)]);
    }
}

void SquareHelper::RemoveHeroAdjacentSquares(std::vector<Square*>& squares) {
  InGameEntity* hero = GameContext::instance().Hero();
  Square* heroSquare = hero ? hero->CurrentSquare() : nullptr;
  if (!heroSquare) return;
  auto around = heroSquare->AdjacentAndDiagonalSquares();
  std::erase_if(squares, [&](Square* s) { return std::find(around.begin(), around.end(), s) != around.end(); });
}

void SquareHelper::RemoveLastRow(std::vector<Square*>& squares) {
  // With 8 rows this drops row 7; a square without a board is kept.
  std::erase_if(squares, [](Square* s) { return s->Grid() && s->RowIndex() + 1 == s->Grid()->Rows(); });
}

Square* SquareHelper::NewFreeSquare(GridWorld& board, bool heroAdjacentAllowed, SeededRandom* random) {
  auto squares = board.FreeSquares();
  if (!heroAdjacentAllowed) RemoveHeroAdjacentSquares(squares);
  RemoveLastRow(squares);
  if (squares.empty()) return nullptr;
  // Seeded results depend on the number of draws: n squares take 3 * (n - 1) here and one more
  // below, so 5 squares use 13, and an empty list uses none.
  ShuffleSquares(squares, random);
  const int count = static_cast<int>(squares.size());
  const int index = random ? random->Next(0, count) : engine::Random::shared().range(0, count);
  return squares[static_cast<std::size_t>(index)];
}

std::vector<Square*> SquareHelper::SquaresBetween(Square* origin, Square* target) {
  if (!origin || !target) return {};
  if (origin == target) return {target};
  const Direction d = WhereIs(origin, target);
  std::vector<Square*> squares;
  Square* current = origin;
  // A straight run never takes more steps than the board has columns and rows.
  const int maxSteps = origin->Grid() ? origin->Grid()->Cols() + origin->Grid()->Rows() : 0;
  // The length check ends a walk whose links never meet the target, for instance a loop. Without a
  // board the limit is 0, which still allows one step, enough for a direct neighbour.
  while (current && current != target && static_cast<int>(squares.size()) <= maxSteps) {
    squares.push_back(current);
    switch (d) {
      case Direction::NORTH: current = current->SquareAbove(); break;
      case Direction::SOUTH: current = current->SquareBelow(); break;
      case Direction::WEST: current = current->SquareLeft(); break;
      case Direction::EAST: current = current->SquareRight(); break;
      default: current = nullptr; break;  // off the row and the column: nothing between
    }
  }
  // Off the row and the column, or on another board: no run, nothing between.
  if (current != target) return {origin, target};
  squares.push_back(target);
  return squares;
}

Square* SquareHelper::FurthestSquare(const Square* origin, const std::vector<Square*>& squares) {
  if (!origin) return nullptr;
  const engine::Vec3 from = origin->object()->worldPosition();
  Square* furthest = nullptr;
  // Lower than a real distance, so a square at distance 0 can still be chosen.
  float best = -1;
  for (Square* s : squares) {
    engine::Vec3 delta = s->object()->worldPosition() - from;
    float distance = engine::Vec2{delta.x, delta.y}.length();
    if (distance > best) {
      best = distance;
      furthest = s;
    }
  }
  return furthest;
}

}  // namespace world
