/*
 * Answers two questions for a character's goals: whether it sees another character, and whether it
 * sees a given square. The event only stores the viewer and target in handles and adds a proposal;
 * the test itself runs when that proposal's action is called. Both tests look at the surrounding
 * squares first, then along the straight lines, and leave the square they found for
 * TargetSquareVisible.
 */
#include "turn/characters/Vision.h"

#include <algorithm>

#include "turn/ai/WeightedActionList.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"

namespace turn {

namespace {

using Step = world::Square* (world::Square::*)() const;

bool Contains(const std::vector<world::Square*>& squares, const world::Square* square) {
  return std::find(squares.begin(), squares.end(), square) != squares.end();
}

// Walks from the edge square in one direction. A view-blocking element is seen and ends the
// line; a view-blocking character ends it just before its square.
void Walk(world::Square* from, Step step, std::vector<world::Square*>& line) {
  // Counting squares away from the edge, a blocking element on square 2 gives 1 and 2, and a
  // blocking character on square 3 also gives 1 and 2. The starting square is not added, as
  // SightLine already put it in.
  world::Square* current = (from->*step)();
  while (current) {
    line.push_back(current);
    world::Square* next = (current->*step)();
    if (!next) return;
    if (auto* element = current->Element(); element && element->BlockView()) return;
    if (auto* character = next->Character(); character && character->BlockView()) return;
    current = next;
  }
}

// The order of the footprint decides which square is returned, not the distance to the viewer.
world::Square* FirstIn(const std::vector<world::Square*>& footprint, const std::vector<world::Square*>& seen) {
  for (world::Square* square : footprint)
    if (Contains(seen, square)) return square;
  return nullptr;
}

}  // namespace

std::vector<world::Square*> Vision::SightLine(const world::InGameEntity& viewer) {
  std::vector<world::Square*> line = viewer.CurrentSquares();
  // A large viewer looks out from each square of its edge, so it gets several parallel lines per
  // side.
  for (auto* s : viewer.TopSquares()) Walk(s, &world::Square::SquareAbove, line);
  for (auto* s : viewer.BottomSquares()) Walk(s, &world::Square::SquareBelow, line);
  for (auto* s : viewer.RightSquares()) Walk(s, &world::Square::SquareRight, line);
  for (auto* s : viewer.LeftSquares()) Walk(s, &world::Square::SquareLeft, line);
  return line;
}

bool Vision::OnEvent(const std::string& eventId, world::EventArgs* args) {
  const bool seeCharacter = eventId == "SeeAction";
  if ((!seeCharacter && eventId != "SeeSquareAction") || !args) return false;
  auto* proposals = args->get<WeightedActionList>(0);
  if (!proposals) return false;
  // The action captures only this component, so it reads the handles as they stand when it runs: a
  // later event replaces the viewer and target. See and SeeSquare therefore check them again.
  goalActor_ = args->get<world::InGameEntity>(1);
  if (seeCharacter) {
    targetActor_ = args->get<world::InGameEntity>(2);
    proposals->Add({100, [this] { return See(); }});
  } else {
    targetSquare_ = args->get<world::Square>(2);
    proposals->Add({100, [this] { return SeeSquare(); }});
  }
  return false;
}

std::vector<world::Square*> Vision::NearSquares() const {
  return goalActor_ ? goalActor_->DiagonalAndAdjacentSquares() : std::vector<world::Square*>{};
}

bool Vision::See() {
  // Cleared before any return, so a failed test can't leave the square found by an earlier one.
  targetSquareVisible_ = nullptr;
  if (!goalActor_ || !targetActor_) return false;
  auto footprint = targetActor_->CurrentSquares();
  auto seen = NearSquares();
  world::Square* found = FirstIn(footprint, seen);
  // The sight lines are walked only when the target does not already touch the viewer, diagonals
  // included.
  if (!found) {
    auto line = SightLine(*goalActor_);
    seen.insert(seen.end(), line.begin(), line.end());
    found = FirstIn(footprint, seen);
  }
  targetSquareVisible_ = found;
  return found != nullptr;
}

bool Vision::SeeSquare() {
  targetSquareVisible_ = nullptr;
  world::Square* square = targetSquare_.get();
  if (!goalActor_ || !square) return false;
  if (!Contains(NearSquares(), square) && !Contains(SightLine(*goalActor_), square)) return false;
  targetSquareVisible_ = square;
  return true;
}

}  // namespace turn
