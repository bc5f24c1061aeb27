#pragma once
#include "engine/base/Vector.h"
#include "engine/objects/ComponentRegistry.h"
#include "engine/time/Routine.h"

namespace effects {

// On the main camera: a short shake about the place the camera had when it was enabled.
class CameraShakeOneShot : public engine::Component {
 public:
  static constexpr float kShakeAmount = 0.1f;
  static constexpr double kShakeSeconds = 0.3;
  static constexpr double kShakeInterval = 0.01;

  // One shake; a shake under way starts again.
  void Shake();
  bool IsShaking() const { return shaking_; }
  // The shaker of the main camera, none without one.
  static CameraShakeOneShot* OnMainCamera();

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  engine::Routine Shaking();
  void CameraShake();
  void StopShaking();

  engine::Vec3 originalCameraPosition_;
  float shakeAmt_ = 0;
  bool shaking_ = false;
  engine::RoutineHandle routine_;
};

}  // namespace effects
