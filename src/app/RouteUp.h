#pragma once
#include <functional>

namespace world {
class Square;
}

namespace app {

using SquareTest = std::function<bool(const world::Square&)>;

// The first step of the shortest walk from `from` to the board's top row over squares that
// `passable` lets him onto, or, when no walk gets there, to the square nearest the top that one
// gets to. None when no walk gets any nearer the top than `from` already is.
world::Square* firstStepUp(world::Square& from, const SquareTest& passable);

// The first step of the shortest walk from `from` to a square `goal` accepts, over squares that
// `passable` lets him onto. None when `from` is one already or no walk gets to one.
world::Square* firstStepTo(world::Square& from, const SquareTest& passable, const SquareTest& goal);

}  // namespace app
