#pragma once
#include <functional>
#include <string>

#include "engine/Runtime.h"

namespace engine {

// Steps a runtime at a fixed 1/60 s, without a window: tests, bots and benchmarks.
class FrameDriver {
 public:
  static constexpr double kStep = 1.0 / 60.0;

  explicit FrameDriver(Runtime& runtime) : runtime_(runtime) {}

  void step(int frames = 1);
  void runFor(double seconds);
  // Steps until the condition holds (tested before each frame); false, with a logged error
  // naming what was awaited, when it still does not after maxSeconds of game time.
  bool runUntil(const std::function<bool()>& condition, double maxSeconds,
                const std::string& what = "condition");

 private:
  Runtime& runtime_;
};

}  // namespace engine
