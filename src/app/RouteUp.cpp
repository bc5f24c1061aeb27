#include "app/RouteUp.h"

#include <array>
#include <deque>
#include <unordered_map>

#include "world/board/Square.h"

namespace app {

namespace {

// Each square reached, with the square it was reached from.
using Trail = std::unordered_map<world::Square*, world::Square*>;

// Up first, so that among walks as short the one going up soonest wins.
std::array<world::Square*, 4> neighbours(const world::Square& square) {
  return {square.SquareAbove(), square.SquareLeft(), square.SquareRight(), square.SquareBelow()};
}

// Walks out from `from`, nearest squares first, telling `reached` of each new square until it
// answers that the walk has gone far enough.
Trail explore(world::Square& from, const SquareTest& passable, const std::function<bool(world::Square&)>& reached) {
  Trail cameFrom{{&from, nullptr}};
  std::deque<world::Square*> frontier{&from};
  while (!frontier.empty()) {
    world::Square* square = frontier.front();
    frontier.pop_front();
    for (world::Square* next : neighbours(*square)) {
      if (!next || !passable(*next) || !cameFrom.emplace(next, square).second) continue;
      if (reached(*next)) return cameFrom;
      frontier.push_back(next);
    }
  }
  return cameFrom;
}

world::Square* firstStepOf(const Trail& cameFrom, const world::Square& from, world::Square* to) {
  if (!to || to == &from) return nullptr;
  while (cameFrom.at(to) != &from) to = cameFrom.at(to);
  return to;
}

}  // namespace

world::Square* firstStepUp(world::Square& from, const SquareTest& passable) {
  if (from.RowIndex() == 0) return nullptr;
  world::Square* best = &from;
  const Trail cameFrom = explore(from, passable, [&best](world::Square& square) {
    if (square.RowIndex() < best->RowIndex()) best = &square;
    return best->RowIndex() == 0;
  });
  return firstStepOf(cameFrom, from, best);
}

world::Square* firstStepTo(world::Square& from, const SquareTest& passable, const SquareTest& goal) {
  if (goal(from)) return nullptr;
  world::Square* found = nullptr;
  const Trail cameFrom = explore(from, passable, [&](world::Square& square) {
    if (goal(square)) found = &square;
    return found != nullptr;
  });
  return firstStepOf(cameFrom, from, found);
}

}  // namespace app
