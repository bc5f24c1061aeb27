/*
 * Lets an actor pick a straight line of squares on one side of itself and fires the selection
 * event with the whole list. SquareSelection gathers and marks the board, each click rebuilds the
 * line, and submitting fires the event before cancelling cleans up. Computer proposals go through
 * the same collect, select and submit steps, without marks or clicks.
 */
#include "loot/selection/LineSelector.h"

#include <algorithm>

#include "engine/time/Random.h"
#include "services/Lang.h"
#include "turn/ai/SquareList.h"
#include "turn/ai/WeightedActionList.h"
#include "turn/characters/PNJ.h"
#include "world/board/GridWorld.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"

namespace loot {

namespace {

constexpr int kAttackPriority = 100;
constexpr int kBoringPriority = 20;
constexpr float kBoringDrawRange = 300;

// The pivot belongs to neither side: around 4, the pair 2 and 3 matches, while 3 and 5, or 4 with
// anything, do not.
bool SameSide(int a, int b, int pivot) { return (a < pivot && b < pivot) || (a > pivot && b > pivot); }

}  // namespace

std::string LineSelector::EffectDescription() { return services::Lang::Str("line_selector_damage_effect"); }

// Needs `actor_` to be set first. Both lists stay empty when the actor has no square or no grid.
void LineSelector::CollectSquares() {
  selectableSquares_.clear();
  squares_.clear();
  world::Square* at = actor_ ? actor_->CurrentSquare() : nullptr;
  if (!at || !at->Grid()) return;
  for (world::Square* square : at->Grid()->Squares()) {
    squares_.emplace_back(square);
    if (Passes(actor_.get(), square)) selectableSquares_.push_back(square);
  }
}

bool LineSelector::SquareSelection() {
  squareSelected_ = nullptr;
  line_.clear();
  actor_ = Actor();
  CollectSquares();
  for (auto& square : squares_)
    if (std::find(selectableSquares_.begin(), selectableSquares_.end(), square.get()) == selectableSquares_.end())
      Mark(square.get(), "NotSelectable", true);
  ShowBar("select_a_line");
  // Starts with the first selectable square, so there is a line to submit before any click.
  if (!selectableSquares_.empty()) SquareClicked(selectableSquares_.front());
  return false;
}

std::vector<world::Square*> LineSelector::SelectableSquares() { return PassingSquares(Actor()); }

// Builds the line from the selectable squares on the chosen square's side of the actor. With the
// actor at row 2, column 4 and a choice at row 2, column 6, it takes row 2 beyond column 4 and
// leaves out column 3. Squares that did not pass are missing from it.
void LineSelector::SelectSquare(world::Square* chosen) {
  squareSelected_ = chosen;
  line_.clear();
  world::Square* from = actor_ ? actor_->CurrentSquare() : nullptr;
  if (!chosen || !from) return;
  for (world::Square* s : selectableSquares_) {
    const bool alongRow = s->RowIndex() == chosen->RowIndex() &&
                          SameSide(s->ColumnIndex(), chosen->ColumnIndex(), from->ColumnIndex());
    const bool alongColumn = s->ColumnIndex() == chosen->ColumnIndex() &&
                             SameSide(s->RowIndex(), chosen->RowIndex(), from->RowIndex());
    if (alongRow || alongColumn) line_.push_back(s);
  }
}

// The chosen square is skipped because its outline sets it apart.
void LineSelector::MarkLine(const std::string& material) {
  for (world::Square* s : line_)
    if (s != squareSelected_.get()) Mark(s, material, true);
}

void LineSelector::SquareClicked(world::Square* square) {
  // A click elsewhere leaves the current line as it is.
  if (std::find(selectableSquares_.begin(), selectableSquares_.end(), square) == selectableSquares_.end()) return;
  if (squareSelected_) squareSelected_->HideOutline();
  // The line of the previous direction gets its look back before the new one is shown.
  MarkLine("Default");
  SelectSquare(square);
  square->ShowOutline();
  MarkLine("Red");
}

void LineSelector::SubmitSquareSelection() {
  engine::Handle<world::InGameEntity> actor = actor_;
  // A copy, because a listener that ends the selection during the event would clear `line_`.
  const std::vector<world::Square*> line = line_;
  if (!line.empty() && actor)
    actor->FireEvent(squareSelectedEvent, world::EventArgs(std::make_shared<turn::SquareList>(line), OwnInstance()));
  // Also runs when there was nothing to fire, so submitting closes the selection either way.
  CancelSquareSelection();
}

// Also the last step of a submit, so it must not fire anything itself.
void LineSelector::CancelSquareSelection() {
  if (squareSelected_) squareSelected_->HideOutline();
  RestoreBoard();
  squareSelected_ = nullptr;
  line_.clear();
  StopBeingActive();
}

void LineSelector::AttackAction(turn::WeightedActionList& proposals, world::InGameEntity* attacker,
                                world::InGameEntity* target) {
  if (!attacker || !target) return;
  for (world::Square* square : target->CurrentSquares())
    if (Passes(attacker, square)) {
      // Kept in members and read when the action runs, so the latest proposal decides the line.
      actorAction_ = attacker;
      targetSquareAction_ = square;
      proposals.Add({kAttackPriority, [this] { return LineSelectorAction(); }});
      return;
    }
}

void LineSelector::BoringAction(turn::WeightedActionList& proposals, world::InGameEntity* actor) {
  if (!actor || !actor->object()->getComponent<turn::PNJ>() || !Condition()) return;
  if (!AggressiveDraw(actor, kBoringDrawRange)) return;
  const auto targets = BoringTargets(actor, *Condition());
  if (targets.empty()) return;
  // The upper bound is excluded, so the pick is a valid index.
  const int picked = engine::Random::shared().range(0, static_cast<int>(targets.size()));
  targetSquareAction_ = targets[static_cast<std::size_t>(picked)];
  actorAction_ = actor;
  proposals.Add({kBoringPriority, [this] { return LineSelectorAction(); }});
}

// Each step reads what the one before it set: the actor, then the selectable squares, then the
// line. They are gathered anew here, from where the actor stands when the action runs.
bool LineSelector::LineSelectorAction() {
  if (!actorAction_ || !targetSquareAction_) return false;
  actor_ = actorAction_;
  CollectSquares();
  SelectSquare(targetSquareAction_.get());
  SubmitSquareSelection();
  return true;
}

}  // namespace loot
