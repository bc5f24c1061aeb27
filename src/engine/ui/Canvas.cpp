/*
 * Converts between canvas units, window pixels and world points. The scale comes from the root
 * canvas, so nested canvases share its units, and each conversion reads the current screen size
 * anew.
 */
#include "engine/ui/Canvas.h"

#include "engine/drawing/Camera.h"

namespace engine::ui {

Canvas* Canvas::parentCanvas() const {
  // The search starts at the parent object, because of() would find this canvas on its own object.
  Object* parent = object() ? object()->parent() : nullptr;
  return parent ? of(*parent) : nullptr;
}

const Canvas& Canvas::rootCanvas() const {
  const Canvas* canvas = this;
  while (Canvas* parent = canvas->parentCanvas()) canvas = parent;
  return *canvas;
}

float Canvas::scaleFactor() const {
  const Canvas& root = rootCanvas();
  const int width = Camera::screenWidth();
  // Falls back to 1, so the conversions that divide by the factor do not divide by zero.
  if (width <= 0 || root.referenceWidth <= 0) return 1;
  return static_cast<float>(width) / root.referenceWidth;
}

UiRect Canvas::screenRect() const {
  const float k = scaleFactor();
  return {{0, 0}, {static_cast<float>(Camera::screenWidth()) / k, static_cast<float>(Camera::screenHeight()) / k}};
}

Vec2 Canvas::toPixels(Vec2 canvasPoint) const {
  const float k = scaleFactor();
  // The y axis flips. In a 1080 by 1920 window with a reference width of 540 the factor is 2, and
  // (100, 50) becomes (200, 1820).
  return {canvasPoint.x * k, static_cast<float>(Camera::screenHeight()) - canvasPoint.y * k};
}

Vec3 Canvas::toWorld(Vec2 canvasPoint, const Camera& camera) const {
  return camera.screenToWorld(toPixels(canvasPoint));
}

Vec2 Canvas::toCanvas(Vec2 pixel) const {
  const float k = scaleFactor();
  return {pixel.x / k, (static_cast<float>(Camera::screenHeight()) - pixel.y) / k};
}

Canvas* Canvas::of(const Object& object) { return object.getComponentInParent<Canvas>(); }

}  // namespace engine::ui
