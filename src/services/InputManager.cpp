/*
 * Turns the frame's touches, or the mouse when there are none, into world points and hands them to
 * the listeners by phase. Both sources go through HandleTouch, so a listener handles fingers and
 * mouse alike and tells them apart by finger id.
 */
#include "services/InputManager.h"

#include "engine/drawing/Camera.h"

namespace services {

void InputManager::onDestroy() {
  // If another manager has woken since, instance points to it and must stay.
  if (instance == this) instance = nullptr;
}

engine::Vec3 InputManager::ToWorld(engine::Vec2 screen) {
  engine::Vec2 world = engine::Camera::mainView().screenToWorld(screen);
  return {world.x, world.y, 0};
}

void InputManager::HandleTouch(int touchFingerId, engine::Vec3 touchPosition, engine::TouchPhase phase) {
  // A copy, because a listener may add another during its callback, and growing the vector would
  // break the loop. The newcomer hears from the next HandleTouch on.
  auto receivers = listeners;
  for (IInputListener* listener : receivers) {
    switch (phase) {
      case engine::TouchPhase::Began: listener->OnTouchBegan(touchFingerId, touchPosition); break;
      case engine::TouchPhase::Moved: listener->OnTouchMoved(touchFingerId, touchPosition); break;
      case engine::TouchPhase::Ended: listener->OnTouchEnded(touchFingerId, touchPosition); break;
      case engine::TouchPhase::Canceled: listener->OnTouchCanceled(touchFingerId, touchPosition); break;
      case engine::TouchPhase::Stationary: break;
    }
  }
}

void InputManager::update() {
  const auto& touches = engine::Input::touches();
  for (const auto& touch : touches) HandleTouch(touch.fingerId, ToWorld(touch.position), touch.phase);
  // Any reported touch, even a stationary one, silences the mouse for this frame, so one contact
  // is not handed on twice.
  if (!touches.empty()) return;
  const engine::Vec3 mouse = ToWorld(engine::Input::mousePosition());
  const int finger = engine::Input::kMouseFingerId;
  // Three separate tests rather than a chain: one frame can hand on several phases, in the order
  // began, moved, ended.
  if (engine::Input::mouseButtonDown()) HandleTouch(finger, mouse, engine::TouchPhase::Began);
  if (engine::Input::mouseButton()) HandleTouch(finger, mouse, engine::TouchPhase::Moved);
  if (engine::Input::mouseButtonUp()) HandleTouch(finger, mouse, engine::TouchPhase::Ended);
}

}  // namespace services
