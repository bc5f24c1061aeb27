/*
 * Finds a route between two squares of a board, either for an entity with a footprint or from a
 * bare square. Both classes clear the search data kept on the grid's squares, close the start
 * square and run the same search template, differing in how neighbours are listed. Marks,
 * distances and parents live on the squares themselves, so searches on one grid share them and
 * must not overlap. A route found goes to path, a failed search fills unfinishedPath instead.
 */
#include "world/board/AStarPath.h"

#include <algorithm>
#include <cstdlib>

#include "world/board/GridWorld.h"
#include "world/board/GridWorldHelper.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"

namespace world {

namespace {

// References to the caller's own vectors, so results land there directly and their storage can be
// reused.
struct SearchLists {
  std::vector<Square*>& open;
  std::vector<Square*>& closed;
  std::vector<Square*>& path;
  std::vector<Square*>& unfinished;
  std::vector<Square*>& found;  // scratch: the neighbours of the square expanded
};

// Into `chain`, keeping its storage: a board check runs thousands of searches.
void chainTo(Square* last, std::vector<Square*>& chain) {
  // Parents lead from the last square back to the start, hence the reversal at the end.
  chain.clear();
  for (Square* s = last; s; s = s->AStarParent()) chain.push_back(s);
  std::reverse(chain.begin(), chain.end());
}

// Closing the start keeps the search from discovering it again and giving it a parent, which would
// turn the parent chain into a loop.
void closeStart(Square* start, std::vector<Square*>& closed) {
  closed.push_back(start);
  start->SetAStarMark(Square::SearchMark::Closed);
}

// The search itself: the start square is already closed; `neighbours(q, out)` lists the
// squares q may lead to, in the order they are discovered.
template <class Neighbours>
void search(Square* start, Square* destination, Neighbours neighbours, SearchLists lists) {
  std::vector<Square*>& found = lists.found;
  Square* q = start;
  for (;;) {
    found.clear();
    neighbours(q, found);
    for (Square* n : found) {
      if (n->AStarMark() != Square::SearchMark::None) continue;  // the first parent stays
      // Steps left in columns plus rows: from (1, 2) to (4, 0) it is 3 + 2 = 5. Without a
      // destination every square gets 0.
      int distance = destination ? std::abs(destination->ColumnIndex() - n->ColumnIndex()) +
                                       std::abs(destination->RowIndex() - n->RowIndex())
                                 : 0;
      n->SetAStarDistanceValue(distance);
      n->SetAStarParent(q);
      n->SetAStarMark(Square::SearchMark::Open);
      lists.open.push_back(n);
    }
    // Everything reachable has been expanded. The chain ends at the last square expanded, which
    // need not be the one nearest the destination. A start equal to the destination also ends
    // here, since the start never enters the open list.
    if (lists.open.empty()) {
      chainTo(q, lists.unfinished);
      return;
    }
    // Only the distance left counts, not the steps taken, so the route need not be the shortest.
    // The strict comparison lets the oldest square win a tie.
    auto best = lists.open.begin();
    for (auto it = lists.open.begin() + 1; it != lists.open.end(); ++it)
      if ((*it)->AStarDistanceValue() < (*best)->AStarDistanceValue()) best = it;
    Square* next = *best;
    lists.open.erase(best);
    lists.closed.push_back(next);
    next->SetAStarMark(Square::SearchMark::Closed);
    if (next == destination) {
      chainTo(next, lists.path);
      return;
    }
    q = next;
  }
}

}  // namespace

AStarPath::AStarPath(GridWorld& g, InGameEntity* entity, Square* dest, bool toCheckGrid)
    : inGameEntity(entity), destination(dest), grid(&g) {
  grid->ClearAStarData();
  if (!inGameEntity) return;
  squareRef = inGameEntity->CornerSquare(GridWorldHelper::WhereIs(*grid, inGameEntity));
  if (!squareRef) return;
  closeStart(squareRef, closedList);
  Search(toCheckGrid);
}

// Only prepares the next search; ApplyAStarFromSquareToCheckGrid then has to run it.
void AStarPath::SetDestination(Square* newDestination) {
  Clear();
  destination = newDestination;
}

void AStarPath::Clear() {
  grid->ClearAStarData();
  openList.clear();
  closedList.clear();
  path.clear();
  unfinishedPath.clear();
  if (squareRef) closeStart(squareRef, closedList);
}

void AStarPath::ApplyAStarFromSquareToCheckGrid() { Search(true); }

void AStarPath::Neighbours(Square* q, bool toCheckGrid, std::vector<Square*>& out) const {
  if (toCheckGrid) {
    q->ValidPathAdjacentSquares(out);
    return;
  }
  out = inGameEntity->IsEnormous() ? q->WalkableForEnormousAdjacentSquares(inGameEntity) : q->WalkableAdjacentSquares();
  // The entity never blocks itself.
  Square* current = inGameEntity->CurrentSquare();
  // The entity's footprint: at column 4, row 2 with size 2 x 1 it covers columns 4 and 5 of row 2.
  // Squares with the same coordinates on another grid do not count.
  const int c = current->ColumnIndex(), r = current->RowIndex();
  const Point& size = inGameEntity->Size();
  for (Square* s : q->AdjacentSquares()) {
    bool own = s->ColumnIndex() >= c && s->ColumnIndex() < c + size.x && s->RowIndex() >= r && s->RowIndex() < r + size.y &&
               s->Grid() == current->Grid();
    if (own && std::find(out.begin(), out.end(), s) == out.end()) out.push_back(s);
  }
}

void AStarPath::Search(bool toCheckGrid) {
  if (!squareRef || !inGameEntity->CurrentSquare()) return;
  search(
      squareRef, destination, [&](Square* q, std::vector<Square*>& out) { Neighbours(q, toCheckGrid, out); },
      SearchLists{openList, closedList, path, unfinishedPath, neighbours});
  ApplyFootprintOffset();
}

// The search runs from the corner square, but the route is wanted for the entity's current square.
// With the corner at (5, 2) and the current square at (4, 2), every step moves one column back.
// unfinishedPath is not shifted.
void AStarPath::ApplyFootprintOffset() {
  Square* current = inGameEntity->CurrentSquare();
  if (path.empty() || squareRef == current) return;
  const int dc = current->ColumnIndex() - squareRef->ColumnIndex();
  const int dr = current->RowIndex() - squareRef->RowIndex();
  std::vector<Square*> shifted;
  shifted.reserve(path.size());
  for (Square* s : path) {
    Square* moved = grid->Square(s->ColumnIndex() + dc, s->RowIndex() + dr);
    if (!moved) break;  // the footprint would leave the board: the path ends before
    shifted.push_back(moved);
  }
  // A single square is just the starting place, so no move is left.
  if (shifted.size() < 2) shifted.clear();
  path = std::move(shifted);
}

// Runs the whole search in the constructor, with no footprint to allow for or offset to apply.
AStarPathWithoutEntity::AStarPathWithoutEntity(GridWorld& g, Square* origin, Square* dest, bool toCheckGrid)
    : squareRef(origin), destination(dest) {
  g.ClearAStarData();
  if (!squareRef) return;
  closeStart(squareRef, closedList);
  search(
      squareRef, destination,
      [toCheckGrid](Square* q, std::vector<Square*>& out) {
        if (toCheckGrid)
          q->ValidPathAdjacentSquares(out);
        else
          out = q->WalkableAdjacentSquares();
      },
      SearchLists{openList, closedList, path, unfinishedPath, neighbours});
}

}  // namespace world
