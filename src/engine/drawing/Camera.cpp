/*
 * Tracks the enabled cameras and the one screen size they share. Cameras join the list when
 * enabled and leave it when disabled or destroyed, and main() picks from it. Conversions use a
 * CameraView made anew on each call, so they follow the object's position and the screen size.
 */
#include "engine/drawing/Camera.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {
// Holds plain pointers without owning them; the destructor's forget keeps them from dangling.
std::vector<Camera*>& enabledCameras() {
  static std::vector<Camera*> cameras;
  return cameras;
}
int screenW = 540;
int screenH = 960;

void forget(Camera* camera) { std::erase(enabledCameras(), camera); }
}  // namespace

Camera::~Camera() { forget(this); }

void Camera::onEnable() {
  // Prevents a second entry, and puts the camera last in enabling order.
  forget(this);
  enabledCameras().push_back(this);
}

void Camera::onDisable() { forget(this); }

CameraView Camera::view() const {
  CameraView v;
  if (object()) {
    Vec3 p = object()->worldPosition();
    v.center = {p.x, p.y};
  }
  v.orthographicSize = orthographicSize;
  v.pixelWidth = screenW;
  v.pixelHeight = screenH;
  v.background = backgroundColor;
  return v;
}

Vec3 Camera::screenToWorld(Vec2 screen) const {
  Vec2 w = view().screenToWorld(screen);
  return {w.x, w.y, 0};
}

Vec2 Camera::worldToScreen(Vec3 world) const { return view().worldToScreen({world.x, world.y}); }

Camera* Camera::main() {
  const auto& cameras = enabledCameras();
  for (Camera* c : cameras)
    if (c->object() && c->object()->tag == "MainCamera") return c;
  return cameras.empty() ? nullptr : cameras.front();
}

CameraView Camera::mainView() {
  if (Camera* c = main()) return c->view();
  CameraView v;
  v.pixelWidth = screenW;
  v.pixelHeight = screenH;
  return v;
}

void Camera::setScreenSize(int width, int height) {
  width = std::max(width, 1);
  height = std::max(height, 1);
  if (width == screenW && height == screenH) return;
  screenW = width;
  screenH = height;
  // Raised once both numbers are stored, so listeners read the new size.
  OnScreenSizeChange.raise();
}

int Camera::screenWidth() { return screenW; }
int Camera::screenHeight() { return screenH; }

}  // namespace engine
