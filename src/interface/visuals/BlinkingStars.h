#pragma once
#include <vector>

#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/ObjectRef.h"
#include "engine/time/Routine.h"

namespace interface {

// A sky of stars, all hidden: now and then one of them, drawn at random, shines for a moment.
class BlinkingStars : public engine::Component {
 public:
  std::vector<engine::ObjectRef> stars;
  float delay = 1;

  static constexpr float kMinPause = 2, kMaxPause = 6;

  static void describeFields(engine::Fields<BlinkingStars>& f) {
    f.add("stars", &BlinkingStars::stars).add("delay", &BlinkingStars::delay);
  }

 protected:
  void awake() override;
  void start() override;

 private:
  engine::Routine Twinkle();
};

}  // namespace interface
