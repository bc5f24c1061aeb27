#pragma once
#include <functional>

namespace world {
class Square;
}

namespace app {

// The first step of the shortest walk from `from` to the board's top row over squares that
// `passable` lets him onto, or, when no walk gets there, to the square nearest the top that one
// gets to. None when no walk gets any nearer the top than `from` already is.
world::Square* firstStepUp(world::Square& from, const std::function<bool(const world::Square&)>& passable);

}  // namespace app
