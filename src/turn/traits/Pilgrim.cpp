/*
 * At "TurnStart", may give a bearer without a walk goal a new one, aimed at a random square of its
 * own board.
 */
#include "turn/traits/Pilgrim.h"

#include "engine/objects/Object.h"
#include "engine/time/Random.h"
#include "turn/ai/GoToGoal.h"
#include "turn/traits/TraitHelpers.h"
#include "world/board/GridWorld.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"

namespace turn {

bool Pilgrim::OnEvent(const std::string& eventId, world::EventArgs*) {
  if (eventId == "TurnStart") MaybeSetOff();
  return false;
}

void Pilgrim::MaybeSetOff() {
  auto& random = engine::Random::shared();
  // The tests run left to right and the first failure ends the turn's attempt. With probability
  // 30, the draws 0 to 29 pass, and a third of those go on: about one turn in ten.
  if (random.range(0, 100) >= probability || object()->getComponent<GoToGoal>() || random.range(0, 3) != 1) return;
  world::InGameEntity* self = TraitHelpers::Self(*object());
  world::Square* square = self ? self->CurrentSquare() : nullptr;
  world::GridWorld* board = square ? square->Grid() : nullptr;
  if (!board || board->Squares().empty()) return;
  const auto& squares = board->Squares();
  bool added = false;
  TraitHelpers::WalkGoal(*object(), added)
      ->SetTarget(squares[static_cast<std::size_t>(random.range(0, static_cast<int>(squares.size())))]);
}

}  // namespace turn
