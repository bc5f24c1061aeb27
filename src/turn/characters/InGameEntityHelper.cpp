/*
 * These helpers answer where two footprints touch and whether an actor sees something. The
 * actor-side lookup builds on the target-side one: it first finds the touched square of the
 * target, then searches the actor's edges for the square next to it. Null arguments give null or
 * false throughout.
 */
#include "turn/characters/InGameEntityHelper.h"

#include <algorithm>

#include "engine/time/Random.h"
#include "turn/ai/ProposalRequest.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"

namespace turn {

namespace {

// The member pointer picks the direction to look in, so one loop serves all four edges.
world::Square* FirstTouching(const std::vector<world::Square*>& edge, world::Square* touched,
                             world::Square* (world::Square::*neighbour)() const) {
  for (world::Square* square : edge)
    if ((square->*neighbour)() == touched) return square;
  return nullptr;
}

}  // namespace

world::Square* InGameEntityHelper::TargetAdjacentInteractableSquare(const world::InGameEntity* actor,
                                                                    const world::InGameEntity* target) {
  if (!actor || !target) return nullptr;
  auto footprint = target->CurrentSquares();
  world::Square* found = nullptr;
  // The loop runs on after a match, so when the actor borders two squares of the target the later
  // one in AdjacentSquares wins.
  for (world::Square* square : actor->AdjacentSquares())
    if (std::find(footprint.begin(), footprint.end(), square) != footprint.end()) found = square;
  return found;
}

world::Square* InGameEntityHelper::ActorAdjacentInteractableSquare(const world::InGameEntity* actor,
                                                                   const world::InGameEntity* target) {
  world::Square* touched = TargetAdjacentInteractableSquare(actor, target);
  if (!touched) return nullptr;
  // Each edge is asked only for the neighbour on its own outer side: a target square under the
  // actor is found by the bottom square whose SquareBelow it is. Null results when no edge
  // matches.
  if (auto* s = FirstTouching(actor->BottomSquares(), touched, &world::Square::SquareBelow)) return s;
  if (auto* s = FirstTouching(actor->LeftSquares(), touched, &world::Square::SquareLeft)) return s;
  if (auto* s = FirstTouching(actor->RightSquares(), touched, &world::Square::SquareRight)) return s;
  return FirstTouching(actor->TopSquares(), touched, &world::Square::SquareAbove);
}

world::Square* InGameEntityHelper::RandomCurrentSquare(const world::InGameEntity* entity) {
  if (!entity) return nullptr;
  auto squares = entity->CurrentSquares();
  if (squares.empty()) return nullptr;
  // The upper bound is exclusive: 3 squares draw an index of 0, 1 or 2. The empty check above has
  // to come first, as there would be no valid index.
  return squares[static_cast<std::size_t>(engine::Random::shared().range(0, static_cast<int>(squares.size())))];
}

// The null tests come first because the request dereferences the actor.
bool InGameEntityHelper::SeeTarget(world::InGameEntity* actor, world::InGameEntity* target) {
  return actor && target && ProposalRequest(*actor, "SeeAction", actor, target);
}

bool InGameEntityHelper::SeeSquare(world::InGameEntity* actor, world::Square* square) {
  return actor && square && ProposalRequest(*actor, "SeeSquareAction", actor, square);
}

}  // namespace turn
