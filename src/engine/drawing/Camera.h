#pragma once
#include "engine/drawing/CameraView.h"
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Signal.h"

namespace engine {

// An orthographic camera looking at the world from its object's position. Its aspect is the
// screen's (width over height): the back end sets the screen size, and a resized window
// changes the aspect of every camera.
class Camera : public Component {
 public:
  float orthographicSize = 5;
  Color backgroundColor{0.08f, 0.08f, 0.12f, 1};

  ~Camera() override;

  float aspect() const { return view().aspect(); }
  CameraView view() const;
  // A window pixel to a world point at depth 0, and back.
  Vec3 screenToWorld(Vec2 screen) const;
  Vec2 worldToScreen(Vec3 world) const;

  // The camera of an object tagged "MainCamera", else the first camera enabled; null when
  // there is none.
  static Camera* main();
  // The view of main(), or a default camera at the origin when there is none.
  static CameraView mainView();

  // Raises OnScreenSizeChange when the size is not the one already set.
  static void setScreenSize(int width, int height);
  static int screenWidth();
  static int screenHeight();
  // A resized window: whatever is laid out by the aspect lays itself out again.
  static inline Signal<> OnScreenSizeChange;

  static void describeFields(Fields<Camera>& f) {
    f.add("orthographicSize", &Camera::orthographicSize).add("backgroundColor", &Camera::backgroundColor);
  }

 protected:
  void onEnable() override;
  void onDisable() override;
};

}  // namespace engine
