/*
 * Runs an interactive choice of one square. SquareSelection tints the board, shows the bar and
 * preselects the first passing square; clicks then move the outlined choice until a submit or a
 * cancel ends it. It returns false because nothing is delivered before the submit.
 */
#include "loot/selection/UniqueSquareSelector.h"

#include <algorithm>

#include "world/board/GridWorld.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"

namespace loot {

bool UniqueSquareSelector::SquareSelection() {
  squareSelected_ = nullptr;
  selectableSquares_.clear();
  squares_.clear();
  world::InGameEntity* actor = Actor();
  world::Square* at = actor ? actor->CurrentSquare() : nullptr;
  if (at && at->Grid())
    for (world::Square* square : at->Grid()->Squares()) {
      // Squares that fail are kept too, since RestoreBoard has to undo the tint on all of them.
      squares_.emplace_back(square);
      const bool selectable = Passes(actor, square);
      if (selectable) selectableSquares_.push_back(square);
      // A selectable square has only its ground tinted; the others are tinted together with their
      // occupants.
      Mark(square, selectable ? "Selectable" : "NotSelectable", !selectable);
    }
  ShowBar("select_a_tile");
  if (!selectableSquares_.empty()) SquareClicked(selectableSquares_.front());
  return false;
}

std::vector<world::Square*> UniqueSquareSelector::SelectableSquares() { return PassingSquares(Actor()); }

void UniqueSquareSelector::SquareClicked(world::Square* square) {
  // A click elsewhere leaves the earlier choice in place.
  if (std::find(selectableSquares_.begin(), selectableSquares_.end(), square) == selectableSquares_.end()) return;
  if (squareSelected_) squareSelected_->HideOutline();
  squareSelected_ = square;
  square->ShowOutline();
}

void UniqueSquareSelector::SubmitSquareSelection() {
  // Copied first, because the cancel clears squareSelected_.
  engine::Handle<world::Square> chosen = squareSelected_;
  // The board is restored and nothing is active any more before anyone reacts.
  CancelSquareSelection();
  engine::Handle<world::InGameEntity> owner = EventOwner();
  if (!chosen || !owner) return;
  owner->FireEvent("SquareSelectionDone", world::EventArgs(chosen.get(), OwnInstance()));
  // Listeners of the first event may have removed the square or the owner, so both handles are
  // tested again.
  if (chosen && owner) owner->FireEvent(squareSelectedEvent, world::EventArgs(chosen.get(), OwnInstance()));
}

void UniqueSquareSelector::CancelSquareSelection() {
  if (squareSelected_) squareSelected_->HideOutline();
  RestoreBoard();
  squareSelected_ = nullptr;
  StopBeingActive();
}

}  // namespace loot
