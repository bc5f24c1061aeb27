#pragma once
#include <vector>

#include "turn/ai/WeightedAction.h"
#include "world/core/EventArgs.h"

namespace turn {

// The proposals gathered by one request, in the order they were added.
class WeightedActionList : public world::EventCarrier {
 public:
  void Add(WeightedAction action) { actions.push_back(std::move(action)); }
  int Count() const { return static_cast<int>(actions.size()); }
  // Draws r from 0 up to the sum of the priorities (excluded) with the engine's source and
  // returns the first proposal whose running total is above r: each is chosen with chance
  // priority / sum, the first one when every priority is 0. Null for an empty list.
  WeightedAction* PickOne();

  std::vector<WeightedAction> actions;
};

}  // namespace turn
