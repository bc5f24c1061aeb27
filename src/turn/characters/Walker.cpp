/*
 * Moves a character, either at once on a "MoveToSquare" event or later through weighted proposals
 * added for its goals. The proposals keep their destination or element square in handles that the
 * actions read when they run. Directed and random walks both end in MoveToSquare, which applies
 * the speed, and a directed walk that finds no place to go becomes a random one.
 */
#include "turn/characters/Walker.h"

#include "engine/time/Random.h"
#include "turn/ai/SquareList.h"
#include "turn/ai/WeightedActionList.h"
#include "turn/characters/InGameEntityHelper.h"
#include "world/board/DirectionHelper.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"
#include "world/board/SquareHelper.h"

namespace turn {

namespace {

world::Square* DrawOne(const std::vector<world::Square*>& squares) {
  if (squares.empty()) return nullptr;
  // The upper bound is excluded, so passing the size gives an index from 0 to size - 1; an empty
  // list has already returned.
  return squares[static_cast<std::size_t>(engine::Random::shared().range(0, static_cast<int>(squares.size())))];
}

std::vector<world::Square*> WalkableNeighbours(const world::InGameEntity& entity) {
  return entity.IsEnormous() ? entity.WalkableAdjacentSquaresForEnormous() : entity.WalkableAdjacentSquares();
}

}  // namespace

world::InGameEntity* Walker::Self() const { return object()->getComponent<world::InGameEntity>(); }

bool Walker::OnEvent(const std::string& eventId, world::EventArgs* args) {
  if (!args) return false;
  // Only this event returns the outcome of an action. The two proposal events return false even
  // when they have added something.
  if (eventId == "MoveToSquare") return MoveToSquare(args->get<world::Square>(0));
  if (eventId == "MoveToAction") return ProposeMoveTo(*args);
  if (eventId == "BoringAction") return ProposeIdle(*args);
  return false;
}

bool Walker::MoveToSquare(world::Square* square) {
  auto* self = Self();
  return self && square && self->MoveToSquare(square, speed);
}

bool Walker::ProposeMoveTo(world::EventArgs& args) {
  auto* proposals = args.get<WeightedActionList>(0);
  auto* destinations = args.get<SquareList>(2);
  if (!proposals || !destinations || destinations->squares.empty()) return false;
  // One destination is drawn when the proposal is made, not when it runs, so the action heads for
  // this square even if the list changes meanwhile.
  goalDest_ = DrawOne(destinations->squares);
  proposals->Add({100, [this] { return Move(goalDest_.get()); }});
  return false;
}

bool Walker::ProposeIdle(world::EventArgs& args) {
  auto* proposals = args.get<WeightedActionList>(0);
  auto* actor = args.get<world::InGameEntity>(1);
  if (!proposals || !actor) return false;
  // Each neighbouring element adds its own 30: with two of them, the interactions weigh 60
  // together against 50 for the walk. Without a free neighbour the walk is not proposed at all.
  if (!WalkableNeighbours(*actor).empty()) proposals->Add({50, [this] { return RandomMove(); }});
  auto around = actor->AdjacentSquares();
  world::SquareHelper::ShuffleSquares(around);
  // Every interacting proposal acts on the last element square kept, so the square used is
  // a random one of them.
  for (world::Square* square : around)
    if (square->Element()) {
      interactableSquare_ = square;
      proposals->Add({30, [this] { return InteractWithSquare(); }});
    }
  return false;
}

bool Walker::InteractWithSquare() {
  world::Square* square = interactableSquare_.get();
  auto* self = Self();
  return square && self && square->Interact(self);
}

bool Walker::Move(world::Square* destination) {
  auto* self = Self();
  world::Square* from = InGameEntityHelper::RandomCurrentSquare(self);
  if (!self || !destination || !from) return RandomMove();
  // The side is seen from the destination: when it lies east of the character, the opposite is
  // west, so the candidates are on its near side.
  auto side = world::DirectionHelper::OppositeDirection(world::SquareHelper::WhereIs(from, destination));
  auto candidates = self->IsEnormous() ? destination->WalkableAdjacentSquaresForEnormousFromDirection(side, self)
                                       : destination->WalkableAdjacentSquaresFromDirection(side);
  if (candidates.empty()) return RandomMove();
  world::SquareHelper::ShuffleSquares(candidates);
  // A move refused here returns false, whereas the fallbacks to RandomMove above return true.
  return MoveToSquare(DrawOne(candidates));
}

bool Walker::RandomMove() {
  // Draws 0 to 4, so one time in five the character stays where it is and the turn still counts as
  // used.
  if (engine::Random::shared().range(0, 5) == 4) return true;
  auto* self = Self();
  if (!self) return true;
  // The result is dropped on purpose of the contract: a blocked or impossible step still returns
  // true.
  if (world::Square* square = DrawOne(WalkableNeighbours(*self))) MoveToSquare(square);
  return true;
}

}  // namespace turn
