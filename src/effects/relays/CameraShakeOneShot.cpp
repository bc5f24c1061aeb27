/*
 * Shakes its object by nudging the local position at short intervals, then puts it back. The
 * position saved on enabling is the one restored, so moves made by other code since then are lost
 * when a shake ends.
 */
#include "effects/relays/CameraShakeOneShot.h"

#include "engine/drawing/Camera.h"
#include "engine/objects/Object.h"
#include "engine/objects/Runtime.h"
#include "engine/time/Random.h"

namespace effects {

void CameraShakeOneShot::onEnable() { originalCameraPosition_ = object()->localPosition; }

void CameraShakeOneShot::onDisable() {
  if (shaking_) StopShaking();
}

void CameraShakeOneShot::Shake() {
  // Without this the earlier routine would reach its end first and cut the new shake short.
  if (shaking_) stopRoutine(routine_);
  shakeAmt_ = kShakeAmount;
  shaking_ = true;
  routine_ = startRoutine(Shaking());
}

engine::Routine CameraShakeOneShot::Shaking() {
  const double end = engine::Time::time() + kShakeSeconds;
  while (engine::Time::time() < end) {
    CameraShake();
    co_await engine::WaitSeconds{kShakeInterval};
  }
  StopShaking();
}

// One draw serves both axes, and the offsets add up from call to call.
void CameraShakeOneShot::CameraShake() {
  if (shakeAmt_ <= 0) return;
  // Maps a draw from 0 to 1 onto -shakeAmt_ to +shakeAmt_: with 0.1, a draw of 0.25 gives 0.05 -
  // 0.1 = -0.05.
  const float offset = engine::Random::shared().range(0.0f, 1.0f) * 2 * shakeAmt_ - shakeAmt_;
  object()->localPosition.x += offset;
  object()->localPosition.y += offset;
}

void CameraShakeOneShot::StopShaking() {
  shaking_ = false;
  shakeAmt_ = 0;
  object()->localPosition = originalCameraPosition_;
}

CameraShakeOneShot* CameraShakeOneShot::OnMainCamera() {
  engine::Camera* camera = engine::Camera::main();
  return camera ? camera->object()->getComponent<CameraShakeOneShot>() : nullptr;
}

}  // namespace effects
