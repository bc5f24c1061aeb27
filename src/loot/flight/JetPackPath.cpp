/*
 * Turns a progress value, advanced at each step, into a world position: a point on the straight
 * line from start to end, with an arc term added to y.
 */
#include "loot/flight/JetPackPath.h"

#include <cmath>

namespace loot {

JetPackPath::JetPackPath(engine::Vec3 start, engine::Vec3 end, double speed, double height, double decayStart,
                         double decayAmount)
    : startPosition(start),
      endPosition(end),
      distance{end.x - start.x, end.y - start.y, end.z - start.z},
      height(height),
      speed(speed),
      decayAmount(decayAmount),
      decayStart(decayStart),
      decayWindow(1 - decayStart) {}

double JetPackPath::GetSpeed() const {
  if (position < decayStart) return speed;
  // With speed 2.75, decayStart 0.75 and decayAmount 0.25, progress 0.875 gives 2.75 * (1 - 0.125)
  // = 2.40625.
  return speed * (1 - decayAmount * (position - decayStart) / decayWindow);
}

double JetPackPath::GetSquareRoot() const {
  // At progress 0.5 this gives the full height, at 0 and 1 it gives 0. Past 1 it turns negative,
  // and the clamp avoids a NaN.
  const double underRoot = (1 - Squared((position - width) / width)) * Squared(height);
  return underRoot < 0 ? 0 : std::sqrt(underRoot);
}

engine::Vec3 JetPackPath::GetPosition(double step) {
  position += GetSpeed() * step;
  return {static_cast<float>(startPosition.x + GetXPosition()), static_cast<float>(startPosition.y + GetYPosition()),
          static_cast<float>(startPosition.z + GetZPosition())};
}

}  // namespace loot
