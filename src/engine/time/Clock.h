#pragma once
#include <cstdint>

namespace engine {

// Scaled game time (the pause screen sets the scale to 0), unscaled time and the frame count.
class Clock {
 public:
  void advance(double unscaledDelta) {
    ++frameCount_;
    unscaledDelta_ = unscaledDelta;
    delta_ = unscaledDelta * timeScale_;
    unscaledTime_ += unscaledDelta_;
    time_ += delta_;
  }
  double time() const { return time_; }
  double unscaledTime() const { return unscaledTime_; }
  float deltaTime() const { return static_cast<float>(delta_); }
  float unscaledDeltaTime() const { return static_cast<float>(unscaledDelta_); }
  std::int64_t frameCount() const { return frameCount_; }
  double timeScale() const { return timeScale_; }
  void setTimeScale(double scale) { timeScale_ = scale < 0 ? 0 : scale; }

 private:
  double time_ = 0;
  double unscaledTime_ = 0;
  double delta_ = 0;
  double unscaledDelta_ = 0;
  double timeScale_ = 1;
  std::int64_t frameCount_ = 0;
};

}  // namespace engine
