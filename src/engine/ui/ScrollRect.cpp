/*
 * Scrolls horizontally by moving the content's anchored x with the pointer, and raises an event
 * when a drag begins and ends. Without content, or when it has no RectTransform, the position
 * reads 0 and writes are ignored.
 */
#include "engine/ui/ScrollRect.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

RectTransform* rectOf(const ObjectRef& ref) {
  Object* o = ref.get();
  return o ? o->getComponent<RectTransform>() : nullptr;
}

}  // namespace

float ScrollRect::contentPosition() const {
  auto* rect = rectOf(content);
  return rect ? rect->anchoredPosition.x : 0;
}

void ScrollRect::setContentPosition(float x) {
  if (auto* rect = rectOf(content)) rect->anchoredPosition.x = x;
}

void ScrollRect::beginDrag() {
  // Set before the event, so listeners already find the drag under way.
  dragging_ = true;
  OnBeginDrag.raise();
}

void ScrollRect::drag(Vec2 pixelDelta) {
  const Canvas* canvas = Canvas::of(*object());
  const Vec2 scale = RectTransform::scaleOf(*object());
  // Turns window pixels into local units: 30 pixels at canvas factor 2 and scale 1.5 move the
  // content by 10. A scale of 0 counts as 1 to avoid dividing by zero.
  const float k = (canvas ? canvas->scaleFactor() : 1) * (scale.x != 0 ? scale.x : 1);
  setContentPosition(contentPosition() + pixelDelta.x / k);
}

void ScrollRect::endDrag() {
  dragging_ = false;
  OnEndDrag.raise();
}

}  // namespace engine::ui
