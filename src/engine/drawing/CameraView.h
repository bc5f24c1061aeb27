#pragma once
#include "engine/base/Vector.h"

namespace engine {

// What an orthographic camera sees, mapped onto a screen of pixels. Screen points are window
// pixels with the origin at the top left and y going down; world y goes up.
struct CameraView {
  Vec2 center;                  // the world point at the middle of the screen
  float orthographicSize = 5;   // half the visible height, in world units
  int pixelWidth = 540;
  int pixelHeight = 960;
  Color background{0.08f, 0.08f, 0.12f, 1};

  float aspect() const { return pixelHeight > 0 ? static_cast<float>(pixelWidth) / pixelHeight : 1; }
  float pixelsPerUnit() const { return orthographicSize > 0 ? pixelHeight / (2 * orthographicSize) : 1; }
  Vec2 worldToScreen(Vec2 world) const {
    float k = pixelsPerUnit();
    return {pixelWidth / 2.0f + (world.x - center.x) * k, pixelHeight / 2.0f - (world.y - center.y) * k};
  }
  Vec2 screenToWorld(Vec2 screen) const {
    float k = pixelsPerUnit();
    return {center.x + (screen.x - pixelWidth / 2.0f) / k, center.y - (screen.y - pixelHeight / 2.0f) / k};
  }
};

}  // namespace engine
