/*
 * Draws one square at random among those that pass the condition and delivers it within the same
 * call, with no input from the player. SquareSelection draws, SubmitSquareSelection fires the
 * event, and CancelSquareSelection forgets the draw and gives up the active slot. The two proposal
 * methods select nothing themselves: they queue a lambda that follows this same path if the
 * proposal is run.
 */
#include "loot/selection/RandomCharacterSquareSelector.h"

#include <algorithm>

#include "engine/time/Random.h"
#include "turn/ai/WeightedActionList.h"
#include "world/board/GridWorld.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"

namespace loot {

namespace {

constexpr int kAttackPriority = 100;
constexpr int kBoringPriority = 10;

world::GridWorld* BoardOf(world::InGameEntity* entity) {
  world::Square* at = entity ? entity->CurrentSquare() : nullptr;
  return at ? at->Grid() : nullptr;
}

// A character larger than one square is listed once per square: each counts once.
int DistinctCharacters(const world::GridWorld& board) {
  std::vector<world::InGameEntity*> seen;
  for (world::InGameEntity* c : board.Characters())
    if (std::find(seen.begin(), seen.end(), c) == seen.end()) seen.push_back(c);
  return static_cast<int>(seen.size());
}

}  // namespace

bool RandomCharacterSquareSelector::SquareSelection() {
  const auto passing = PassingSquares(Actor());
  squareSelected_ = nullptr;
  if (!passing.empty())
    squareSelected_ = passing[static_cast<std::size_t>(engine::Random::shared().range(0, static_cast<int>(passing.size())))];
  // Read before submitting, because SubmitSquareSelection ends by clearing squareSelected_.
  const bool drawn = squareSelected_ != nullptr;
  SubmitSquareSelection();
  return drawn;
}

void RandomCharacterSquareSelector::SubmitSquareSelection() {
  engine::Handle<world::Square> drawn = squareSelected_;
  engine::Handle<world::InGameEntity> owner = EventOwner();
  // The event goes out while this selector is still the active one; the cancel comes after. With
  // no draw or no owner nothing is fired, but the cancel still runs.
  if (drawn && owner) owner->FireEvent(squareSelectedEvent, world::EventArgs(drawn.get(), OwnInstance()));
  CancelSquareSelection();
}

void RandomCharacterSquareSelector::CancelSquareSelection() {
  squareSelected_ = nullptr;
  StopBeingActive();
}

void RandomCharacterSquareSelector::AttackAction(turn::WeightedActionList& proposals, world::InGameEntity* attacker,
                                                 world::InGameEntity* target) {
  world::GridWorld* board = BoardOf(attacker);
  if (!board || BoardOf(target) != board) return;
  // Integer division: 3 characters give 33, 4 give 25. The max keeps an empty list from dividing
  // by zero.
  proposals.Add({kAttackPriority / std::max(1, DistinctCharacters(*board)), [this] { return SquareSelection(); }});
}

void RandomCharacterSquareSelector::BoringAction(turn::WeightedActionList& proposals, world::InGameEntity* actor) {
  world::GridWorld* board = BoardOf(actor);
  // A character alone on the board has nobody else to involve, so nothing is proposed.
  if (!board || DistinctCharacters(*board) < 2) return;
  proposals.Add({kBoringPriority, [this] { return SquareSelection(); }});
}

}  // namespace loot
