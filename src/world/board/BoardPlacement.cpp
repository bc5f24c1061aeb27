/*
 * Returns one fixed set of numbers per aspect band, tested narrowest first with inclusive bounds.
 */
#include "world/board/BoardPlacement.h"

namespace world {

BoardPlacement BoardPlacement::ForAspect(float aspect) {
  if (aspect <= 0.48f) return {0.46f, 2.53f, 8.62f, 0.87f, 2.53f};
  if (aspect <= 0.5f) return {0.46f, 2.9f, 9.34f, 0.92f, 2.9f};
  return {0.5f, 3.5f, 10.5f, 1.0f, 3.5f};
}

}  // namespace world
