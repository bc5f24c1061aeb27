#pragma once
#include <string>

namespace world {
class InGameEntity;
}

namespace app {

// Where the hero stands and, for each way he can be asked to act, the squares beyond him and
// why they do not answer: "at column 2, row 7: up forest_Oak (he cannot pass it), down the
// board's edge, ...". For the report of a run that stalled.
std::string describeSurroundings(const world::InGameEntity& hero);

}  // namespace app
