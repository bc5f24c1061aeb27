/*
 * Builds the report text by taking the squares along each of the hero's four sides and stepping
 * once outward from each. describeSurroundings pairs every side with the Square method that leads
 * away from it, describeWay takes that step, and describeSquare names what is found there.
 */
#include "app/HeroSurroundings.h"

#include <vector>

#include "world/board/InGameEntity.h"
#include "world/board/Square.h"

namespace app {

namespace {

// The first match wins, so a character standing on loot or a surface is the one reported as the
// reason.
std::string describeSquare(const world::Square* square) {
  if (!square) return "the board's edge";
  if (const auto* character = square->Character()) return character->Id() + " (a character he cannot strike)";
  if (const auto* element = square->Element()) return element->Id() + " (he cannot pass it)";
  for (const world::InGameEntity* occupant : {square->Loot(), square->Depositable(), square->Surface()})
    if (occupant) return occupant->Id() + " (he was not let onto it)";
  return "an open square (he was not let onto it)";
}

// A side with two squares joins both answers, as in "up X and Y". A null edge square is described
// like the board's edge.
std::string describeWay(const std::string& way, const std::vector<world::Square*>& edge,
                        world::Square* (world::Square::*beyond)() const) {
  std::string text = way;
  for (std::size_t i = 0; i < edge.size(); ++i)
    text += (i ? " and " : " ") + describeSquare(edge[i] ? (edge[i]->*beyond)() : nullptr);
  return text;
}

}  // namespace

std::string describeSurroundings(const world::InGameEntity& hero) {
  const world::Square* square = hero.CurrentSquare();
  std::string text = square ? "at column " + std::to_string(square->ColumnIndex()) + ", row " +
                                  std::to_string(square->RowIndex())
                            : "off the board";
  text += ": " + describeWay("up", hero.TopSquares(), &world::Square::SquareAbove);
  text += ", " + describeWay("down", hero.BottomSquares(), &world::Square::SquareBelow);
  text += ", " + describeWay("left", hero.LeftSquares(), &world::Square::SquareLeft);
  text += ", " + describeWay("right", hero.RightSquares(), &world::Square::SquareRight);
  return text;
}

}  // namespace app
