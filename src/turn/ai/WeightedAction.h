#pragma once
#include <functional>

namespace turn {

// One proposal for a computer character's action: its weight and the deferred action, which
// answers whether it did something. The proposer keeps whatever the action needs.
struct WeightedAction {
  int priority = 0;
  std::function<bool()> execute;
};

}  // namespace turn
