/*
 * Draws one proposal by walking the running total of the priorities, with negative ones counted as
 * 0.
 */
#include "turn/ai/WeightedActionList.h"

#include <algorithm>
#include <climits>

#include "engine/time/Random.h"

namespace turn {

WeightedAction* WeightedActionList::PickOne() {
  if (actions.empty()) return nullptr;
  long long sum = 0;
  for (const auto& action : actions) sum += std::max(0, action.priority);
  if (sum <= 0) return &actions.front();
  int r = engine::Random::shared().range(0, static_cast<int>(std::min<long long>(sum, INT_MAX)));
  long long running = 0;
  for (auto& action : actions) {
    running += std::max(0, action.priority);
    // With priorities 2, 0 and 3 the sum is 5; a draw of 2 passes over the totals 2 and 2 and
    // stops at 5, the third proposal.
    if (running > r) return &action;
  }
  return &actions.back();
}

}  // namespace turn
