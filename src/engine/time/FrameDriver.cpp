/*
 * Turns spans of game time into whole fixed frames, letting the runtime jump over several at once
 * where it can and stepping a single frame otherwise.
 */
#include "engine/time/FrameDriver.h"

#include <cmath>

#include "engine/base/Log.h"

namespace engine {

int FrameDriver::advance(int most) {
  if (jumpClock_)
    if (int passed = runtime_.jumpFrames(kStep, most)) return passed;
  runtime_.step(kStep);
  return 1;
}

void FrameDriver::step(int frames) {
  while (frames > 0) frames -= advance(frames);
}

void FrameDriver::runFor(double seconds) {
  // The small subtraction absorbs rounding: a quotient a hair above 3 gives 3 frames, not 4.
  step(static_cast<int>(std::ceil(seconds / kStep - 1e-6)));
}

bool FrameDriver::runUntil(const std::function<bool()>& condition, double maxSeconds,
                           const std::string& what) {
  const int maxFrames = static_cast<int>(std::ceil(maxSeconds / kStep));
  // With maxFrames at 30 the condition is tested 31 times around 30 frames, so the state after the
  // last frame counts too.
  for (int frame = 0; frame <= maxFrames; ++frame) {
    if (condition()) return true;
    if (frame < maxFrames) advance(1);
  }
  Log::error("runUntil: " + what + " still not reached after " + std::to_string(maxSeconds) + " s");
  return false;
}

}  // namespace engine
