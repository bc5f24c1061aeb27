#pragma once
#include <functional>
#include <string>

#include "engine/objects/Runtime.h"

namespace engine {

// Steps a runtime at a fixed 1/60 s, without a window: tests, bots and benchmarks. Frames in
// which nothing would happen but time passing and tweens moving (Runtime::jumpFrames) are
// jumped over, unless it is told to step every frame; the outcome is the same either way.
class FrameDriver {
 public:
  static constexpr double kStep = 1.0 / 60.0;

  explicit FrameDriver(Runtime& runtime, bool jumpClock = true) : runtime_(runtime), jumpClock_(jumpClock) {}

  void step(int frames = 1);
  void runFor(double seconds);
  // Steps until the condition holds (tested before each frame); false, with a logged error
  // naming what was awaited, when it still does not after maxSeconds of game time.
  bool runUntil(const std::function<bool()>& condition, double maxSeconds,
                const std::string& what = "condition");

 private:
  // Steps or jumps; returns how many frames went by (at most `most`, at least one).
  int advance(int most);

  Runtime& runtime_;
  bool jumpClock_;
};

}  // namespace engine
