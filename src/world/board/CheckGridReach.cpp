/*
 * Answers whether squares can be reached from the hero, in one of two ways chosen at construction:
 * one flood fill whose marks stay on the squares for later questions, or a search per question.
 * Those marks are shared with other searches on the board, so a search or a clearing in between
 * calls for Forget.
 */
#include "world/board/CheckGridReach.h"

#include "world/board/GridWorld.h"
#include "world/board/GridWorldHelper.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"

namespace world {

CheckGridReach::CheckGridReach(GridWorld& grid, InGameEntity* hero) : grid_(grid), hero_(hero) {
  if (!hero_ || !hero_->CurrentSquare()) return;
  start_ = hero_->CornerSquare(GridWorldHelper::WhereIs(grid_, hero_));
  bySearch_ = start_ && start_ != hero_->CurrentSquare();
}

bool CheckGridReach::Reaches(Square* square) {
  if (!start_ || !square) return false;
  if (bySearch_) {
    if (!search_) {
      search_.emplace(grid_, hero_, square, true);
    } else {
      search_->SetDestination(square);
      search_->ApplyAStarFromSquareToCheckGrid();
    }
    return !search_->Path().empty();
  }
  if (!walked_) Walk();
  // The start carries the mark too, hence the separate test.
  return square != start_ && square->AStarMark() == Square::SearchMark::Closed;
}

void CheckGridReach::Walk() {
  grid_.ClearAStarData();
  queue_.assign(1, start_);
  start_->SetAStarMark(Square::SearchMark::Closed);
  // By index, as the queue grows inside the loop.
  for (std::size_t next = 0; next < queue_.size(); ++next) {
    neighbours_.clear();
    queue_[next]->ValidPathAdjacentSquares(neighbours_);
    for (Square* n : neighbours_) {
      if (n->AStarMark() != Square::SearchMark::None) continue;
      n->SetAStarMark(Square::SearchMark::Closed);
      queue_.push_back(n);
    }
  }
  walked_ = true;
}

}  // namespace world
