#pragma once
#include "engine/drawing/Animator.h"
#include "engine/objects/ComponentRegistry.h"

namespace interface {

// A creature whose animation shakes the screen when it lands or roars: a key of its clip
// names the event "CameraShakeEvent".
class Dragon : public engine::Component, public engine::AnimationEventReceiver {
 public:
  static constexpr const char* kShakeEvent = "CameraShakeEvent";

  void CameraShakeEvent();
  void onAnimationEvent(const std::string& event) override;
};

}  // namespace interface
