#pragma once
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/ObjectRef.h"

namespace interface {

// A bar that grows towards its target by 0.05 of its length each frame and never shrinks:
// the filled part is the horizontal scale of `progressBarValue`.
class ProgressBar : public engine::Component {
 public:
  static constexpr float kStep = 0.05f;

  engine::ObjectRef progressBarValue;
  float targetValue = 0;

  void SetValue(float value);
  float TargetValue() const { return targetValue; }

  bool isAtRest() const override;

  static void describeFields(engine::Fields<ProgressBar>& f) {
    f.add("progressBarValue", &ProgressBar::progressBarValue).add("targetValue", &ProgressBar::targetValue);
  }

 protected:
  void start() override { targetValue = 0; }
  void update() override { Advance(); }

 private:
  void Advance();
};

}  // namespace interface
