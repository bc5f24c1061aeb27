/*
 * Moves a character towards a target square by proposing "MoveToAction" from the squares it
 * occupies. If that is refused and aggressiveness is on, it tries to attack the board's other
 * characters in shuffled order until one attack is accepted.
 */
#include "turn/ai/GoToGoal.h"

#include <algorithm>
#include <memory>

#include "turn/ai/ProposalRequest.h"
#include "turn/ai/Shuffle.h"
#include "turn/ai/SquareList.h"
#include "world/board/GridWorld.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"

namespace turn {

void GoToGoal::SetTarget(world::Square* square) { target_ = square; }

world::Square* GoToGoal::Target() const { return target_.get(); }

// A lost target or entity also counts as finished, so the goal does not linger with nowhere to go.
// A character covering several squares has arrived as soon as one of them is the target.
bool GoToGoal::Finished() {
  auto* self = Entity();
  world::Square* target = Target();
  if (!target || !self) return true;
  auto own = self->CurrentSquares();
  return std::find(own.begin(), own.end(), target) != own.end();
}

bool GoToGoal::TakeAction() {
  auto* self = Entity();
  world::Square* target = Target();
  if (!self || !target) return false;
  auto origins = std::make_shared<SquareList>(self->CurrentSquares());
  auto destinations = std::make_shared<SquareList>(std::vector<world::Square*>{target});
  if (ProposalRequest(*self, "MoveToAction", origins, destinations)) return true;
  return aggressivenessEnabled && AttackAnyone();
}

bool GoToGoal::AttackAnyone() {
  auto* self = Entity();
  auto* board = Board();
  if (!board) return false;
  // A copy held by handles: an attack may kill or move those still to be tried.
  std::vector<engine::Handle<world::InGameEntity>> others;
  // Skips the character itself and lists each other one once, even if the board returns it several
  // times.
  for (auto* character : board->Characters())
    if (character != self && std::find(others.begin(), others.end(), character) == others.end())
      others.emplace_back(character);
  ShuffleThreePasses(others);
  // Both ends are checked again before each attempt, because an earlier one may have removed the
  // target or this character.
  for (auto& other : others)
    if (other && Entity() && ProposalRequest(*self, "AttackAction", self, other.get())) return true;
  return false;
}

}  // namespace turn
