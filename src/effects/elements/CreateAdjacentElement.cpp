/*
 * Places an element near its object by gathering candidate squares, choosing one at random and
 * clearing it if needed. ApplyEffect returns false even after placing, so the event never counts
 * as handled here.
 */
#include "effects/elements/CreateAdjacentElement.h"

#include "effects/elements/ElementRules.h"
#include "engine/time/Random.h"
#include "world/board/GridWorld.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"

namespace effects {

namespace {
std::vector<world::Square*> Where(const std::vector<world::Square*>& squares, bool (*keep)(const world::Square*)) {
  std::vector<world::Square*> kept;
  for (world::Square* square : squares)
    if (keep(square)) kept.push_back(square);
  return kept;
}
}  // namespace

bool CreateAdjacentElement::ApplyEffect(const std::string&, world::EventArgs*) {
  world::InGameEntity* self = ElementRules::Element(*this);
  world::GridWorld* board = self && self->CurrentSquare() ? self->CurrentSquare()->Grid() : nullptr;
  if (!board) return false;
  // Candidates writes this flag only in the forced case, so it must start false.
  bool clear = false;
  const auto candidates = Candidates(clear);
  if (candidates.empty()) return false;
  world::Square* chosen = candidates[engine::Random::shared().range(0, static_cast<int>(candidates.size()))];
  // Clearing comes first, or it could remove the element just placed.
  if (clear) chosen->ClearExceptCharacter();
  board->PlaceElement(chosen, elementId);
  return false;
}

// Needs an object standing on a board, which ApplyEffect has checked. Free neighbours win even
// with forceAdjacent; if characters hold all the neighbours, the forced case also falls back to
// the whole board.
std::vector<world::Square*> CreateAdjacentElement::Candidates(bool& clear) const {
  world::InGameEntity* self = ElementRules::Element(*this);
  const auto adjacent = self->AdjacentSquares();
  auto free = Where(adjacent, [](const world::Square* s) { return s->IsFree(); });
  if (!free.empty()) return free;
  if (forceAdjacent) {
    auto clearable = Where(adjacent, [](const world::Square* s) { return s->Character() == nullptr; });
    clear = !clearable.empty();
    if (clear) return clearable;
  }
  return self->CurrentSquare()->Grid()->FreeSquares();
}

}  // namespace effects
