/*
 * Turns spans of game time into whole fixed steps of the runtime.
 */
#include "engine/FrameDriver.h"

#include <cmath>

#include "engine/Log.h"

namespace engine {

void FrameDriver::step(int frames) {
  for (int i = 0; i < frames; ++i) runtime_.step(kStep);
}

void FrameDriver::runFor(double seconds) {
  // Rounds up, but the small allowance stops a rounding error from adding a frame: 0.5 s is 30
  // steps, not 31.
  step(static_cast<int>(std::ceil(seconds / kStep - 1e-6)));
}

bool FrameDriver::runUntil(const std::function<bool()>& condition, double maxSeconds,
                           const std::string& what) {
  const int maxFrames = static_cast<int>(std::ceil(maxSeconds / kStep));
  // One more test than steps: 1 s gives 60 steps and 61 tests.
  for (int frame = 0; frame <= maxFrames; ++frame) {
    if (condition()) return true;
    if (frame < maxFrames) runtime_.step(kStep);
  }
  Log::error("runUntil: " + what + " still not reached after " + std::to_string(maxSeconds) + " s");
  return false;
}

}  // namespace engine
