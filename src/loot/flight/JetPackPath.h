#pragma once
#include "engine/base/Vector.h"

namespace loot {

// The high arc of a flying loot: progress runs from 0 to 1 at a speed that decays over the
// last part, and the height above the straight line is a half circle scaled to `height`.
class JetPackPath {
 public:
  JetPackPath(engine::Vec3 start, engine::Vec3 end, double speed, double height, double decayStart,
              double decayAmount);

  // Advances the progress by one physics step and gives the new world position.
  engine::Vec3 GetPosition(double step);
  double GetSpeed() const;
  double GetXPosition() const { return position * distance.x; }
  double GetYPosition() const { return position * distance.y + GetSquareRoot(); }
  double GetZPosition() const { return position * distance.z; }
  engine::Vec3 GetEndPosition() const { return endPosition; }
  bool IsFinished() const { return position >= 1; }
  // The arc term at the current progress; 0 past the end.
  double GetSquareRoot() const;
  static double Squared(double v) { return v * v; }

  double Progress() const { return position; }

 private:
  engine::Vec3 startPosition;
  engine::Vec3 endPosition;
  engine::Vec3 distance;
  double height;
  double width = 0.5;
  double position = 0;
  double speed;
  double decayAmount;
  double decayStart;
  double decayWindow;
};

}  // namespace loot
