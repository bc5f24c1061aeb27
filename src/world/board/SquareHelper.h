#pragma once
#include <vector>

#include "world/board/Direction.h"

namespace world {

class GridWorld;
class SeededRandom;
class Square;

class SquareHelper {
 public:
  // The direction from origin to target by row and column (even across two boards).
  static Direction WhereIs(const Square* origin, const Square* target);
  // Three Fisher-Yates passes, drawing from the seeded source, or the engine's shared one
  // when none is given.
  static void ShuffleSquares(std::vector<Square*>& squares, SeededRandom* random = nullptr);
  // Removes the hero's eight neighbours (not his own square).
  static void RemoveHeroAdjacentSquares(std::vector<Square*>& squares);
  // Removes the squares of their board's bottom row.
  static void RemoveLastRow(std::vector<Square*>& squares);
  // A free square off the bottom row (and away from the hero unless allowed), drawn with the
  // seeded source; none when there is none.
  static Square* NewFreeSquare(GridWorld& board, bool heroAdjacentAllowed, SeededRandom* random);
  // The squares from origin to target along a row or a column, both included. For a target
  // on neither the origin's row nor its column: [origin, target] (nothing lies between).
  static std::vector<Square*> SquaresBetween(Square* origin, Square* target);
  // The square of the list lying farthest from the origin (the first one on a tie).
  static Square* FurthestSquare(const Square* origin, const std::vector<Square*>& squares);
};

}  // namespace world
