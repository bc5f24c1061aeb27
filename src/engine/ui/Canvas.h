#pragma once
#include "engine/objects/ComponentRegistry.h"
#include "engine/ui/UiRect.h"

namespace engine {
class Camera;
}

namespace engine::ui {

// The root of an interface tree, drawn over the world at its draw order: a higher order is in
// front. A canvas is laid out in canvas units that keep the reference width whatever the
// window: the window's width over `referenceWidth` is the scale from units to pixels, so a
// taller window shows a taller canvas. A canvas under another one keeps its own draw order and
// takes its rect from its RectTransform.
class Canvas : public Component {
 public:
  int sortingOrder = 0;
  float referenceWidth = 540;
  // The camera the screen belongs to; interface items are drawn in window space.
  Camera* worldCamera = nullptr;

  // The canvas this one is nested in, null for a root canvas.
  Canvas* parentCanvas() const;
  const Canvas& rootCanvas() const;
  // Pixels per canvas unit.
  float scaleFactor() const;
  // The whole window in canvas units.
  UiRect screenRect() const;
  // Canvas units to window pixels (origin at the top left, y going down), and back.
  Vec2 toPixels(Vec2 canvasPoint) const;
  Vec2 toCanvas(Vec2 pixel) const;
  // Canvas units to the world point that `camera` shows there (at depth 0).
  Vec3 toWorld(Vec2 canvasPoint, const Camera& camera) const;

  // The nearest canvas of an object or its ancestors.
  static Canvas* of(const Object& object);

  static void describeFields(Fields<Canvas>& f) {
    f.add("sortingOrder", &Canvas::sortingOrder).add("referenceWidth", &Canvas::referenceWidth);
  }
};

}  // namespace engine::ui
