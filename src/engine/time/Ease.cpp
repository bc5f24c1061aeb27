/*
 * Maps progress 0..1 to an eased value, with the ends fixed first so that each curve starts at
 * exactly 0 and ends at 1, or at 0 for Punch.
 */
#include "engine/time/Ease.h"

#include <cmath>

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;

// Four parabolas, each shifted to its own bounce: t = 0.5 falls in the second and gives about
// 0.766.
float outBounce(float t) {
  const float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
  if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}
}  // namespace

float applyEase(Ease ease, float t) {
  // The exponential formulas alone would miss the ends: InExpo at 0 would give 2^-10, about 0.001.
  if (t <= 0) return 0.0f;
  if (t >= 1) return ease == Ease::Punch ? 0.0f : 1.0f;
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : -1 + (4 - 2 * t) * t;
    case Ease::InExpo: return std::pow(2.0f, 10 * (t - 1));
    case Ease::OutExpo: return 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      return t < 0.5f ? 0.5f * std::pow(2.0f, 20 * t - 10) : 1 - 0.5f * std::pow(2.0f, -20 * t + 10);
    case Ease::OutBounce: return outBounce(t);
    case Ease::Punch:
      // Two and a half swings whose size decays to nothing.
      return std::sin(t * kPi * 5) * (1 - t);
  }
  return t;
}

}  // namespace engine
