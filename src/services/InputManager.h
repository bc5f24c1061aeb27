#pragma once
#include <vector>

#include "engine/objects/Component.h"
#include "engine/input/Input.h"
#include "engine/base/Vector.h"
#include "services/IInputListener.h"

namespace services {

// The game scene's one source of board touches: every frame each touch becomes a world
// point of the main camera and goes, by phase, to the listeners in the order they were
// added. With no finger on the screen the left mouse button is finger 10.
class InputManager : public engine::Component {
 public:
  static inline InputManager* instance = nullptr;

  // Receivers live as long as the scene: there is no removal.
  void AddInputListener(IInputListener* listener) { listeners.push_back(listener); }
  void HandleTouch(int touchFingerId, engine::Vec3 touchPosition, engine::TouchPhase phase);
  // With no finger, button or key in play an update hands nothing on.
  bool isAtRest() const override { return engine::Input::isStill(); }

 protected:
  void awake() override { instance = this; }
  void update() override;
  void onDestroy() override;

 private:
  static engine::Vec3 ToWorld(engine::Vec2 screen);

  std::vector<IInputListener*> listeners;
};

}  // namespace services
