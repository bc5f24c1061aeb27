#include "app/RouteUp.h"

#include <array>
#include <deque>
#include <unordered_map>

#include "world/board/Square.h"

namespace app {

namespace {
// Up first, so that among walks as short the one going up soonest wins.
std::array<world::Square*, 4> neighbours(const world::Square& square) {
  return {square.SquareAbove(), square.SquareLeft(), square.SquareRight(), square.SquareBelow()};
}
}  // namespace

world::Square* firstStepUp(world::Square& from, const std::function<bool(const world::Square&)>& passable) {
  // Each square reached, with the square it was reached from.
  std::unordered_map<world::Square*, world::Square*> cameFrom{{&from, nullptr}};
  std::deque<world::Square*> frontier{&from};
  world::Square* best = &from;
  while (!frontier.empty() && best->RowIndex() > 0) {
    world::Square* square = frontier.front();
    frontier.pop_front();
    for (world::Square* next : neighbours(*square)) {
      if (!next || !passable(*next) || !cameFrom.emplace(next, square).second) continue;
      if (next->RowIndex() < best->RowIndex()) best = next;
      frontier.push_back(next);
    }
  }
  if (best == &from) return nullptr;
  world::Square* step = best;
  while (cameFrom.at(step) != &from) step = cameFrom.at(step);
  return step;
}

}  // namespace app
