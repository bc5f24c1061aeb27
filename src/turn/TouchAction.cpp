/*
 * Names the direction of a touch; equal distances such as (3, -3) count as horizontal and give
 * "ActionRight".
 */
#include "turn/TouchAction.h"

#include <cmath>

namespace turn {

std::string TouchAction(float dx, float dy) {
  if (std::fabs(dy) > std::fabs(dx)) return dy > 0 ? "ActionUp" : "ActionDown";
  return dx > 0 ? "ActionRight" : "ActionLeft";
}

}  // namespace turn
