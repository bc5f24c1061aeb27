/*
 * Resolves a node's rect by recursion: canvasRect asks rectOf for the parent's rect, which leads
 * to the parent's canvasRect, until a root canvas or an object without a parent ends the climb.
 * Nothing is cached, so each call walks the ancestors again and sees the current fields. Ancestor
 * scales come from scaleOf, and the node's own scale is applied last, about its pivot.
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

namespace {

Vec2 times(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
Vec2 lerp(Vec2 a, Vec2 b, Vec2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }

bool isRootCanvas(const Object& object) {
  auto* canvas = object.getComponent<Canvas>();
  return canvas && !canvas->parentCanvas();
}

}  // namespace

Vec2 RectTransform::offsetMin() const { return anchoredPosition - times(sizeDelta, pivot); }

Vec2 RectTransform::offsetMax() const { return anchoredPosition + times(sizeDelta, Vec2{1 - pivot.x, 1 - pivot.y}); }

void RectTransform::setOffsetMin(Vec2 offset) {
  const Vec2 change = offset - offsetMin();
  sizeDelta = sizeDelta - change;
  // Moving the pivot by the rest of the change holds the upper-right corner still. With pivot 0.5
  // and a change of 10, the size shrinks by 10 and the position moves by 5: the low edge moves 10,
  // the high edge 0.
  anchoredPosition = anchoredPosition + times(change, Vec2{1 - pivot.x, 1 - pivot.y});
}

void RectTransform::setOffsetMax(Vec2 offset) {
  const Vec2 change = offset - offsetMax();
  sizeDelta = sizeDelta + change;
  anchoredPosition = anchoredPosition + times(change, pivot);
}

UiRect RectTransform::canvasRect() const {
  const Object& self = *object();
  // A root canvas takes the whole screen, whatever its anchors and size say.
  if (isRootCanvas(self)) return self.getComponent<Canvas>()->screenRect();
  Object* parent = self.parent();
  if (!parent) {
    auto* canvas = Canvas::of(self);
    return canvas ? placeIn(canvas->screenRect(), {1, 1}) : placeIn({}, {1, 1});
  }
  const UiRect parentRect = rectOf(*parent);
  // The slot is computed without this child's own scale, so scaling a child does not push its
  // neighbours. With the group disabled, the anchors apply again.
  if (auto* group = parent->getComponent<LayoutGroup>(); group && group->enabled())
    return scaledAboutPivot(group->slotOf(*this, parentRect, scaleOf(*parent)));
  return placeIn(parentRect, scaleOf(*parent));
}

UiRect RectTransform::rectOf(const Object& object) {
  if (auto* rect = object.getComponent<RectTransform>()) return rect->canvasRect();
  if (isRootCanvas(object)) return object.getComponent<Canvas>()->screenRect();
  // An object without a RectTransform passes on its parent's rect unscaled, though scaleOf still
  // counts its scale for what lies below.
  if (object.parent()) return rectOf(*object.parent());
  auto* canvas = Canvas::of(object);
  return canvas ? canvas->screenRect() : UiRect{};
}

Vec2 RectTransform::scaleOf(const Object& object) {
  Vec2 scale{1, 1};
  for (const Object* o = &object; o; o = o->parent()) {
    if (isRootCanvas(*o)) break;  // a root canvas fills the screen whatever its scale
    scale = times(scale, Vec2{o->localScale.x, o->localScale.y});
  }
  return scale;
}

UiRect RectTransform::placeIn(const UiRect& parent, Vec2 parentScale) const {
  const Vec2 parentSize = parent.size();
  const Vec2 anchorLow = parent.min + times(anchorMin, parentSize);
  const Vec2 anchorHigh = parent.min + times(anchorMax, parentSize);
  // The anchors' span comes from a parent rect that is already scaled, so only `sizeDelta` and
  // `anchoredPosition` need the scale. In a parent 400 wide, with anchors and pivot at 0.5, size
  // 100 and position 20, the pivot lands at 220 and the rect spans 170 to 270.
  const Vec2 size = (anchorHigh - anchorLow) + times(sizeDelta, parentScale);
  const Vec2 pivotAt = lerp(anchorLow, anchorHigh, pivot) + times(anchoredPosition, parentScale);
  return scaledAboutPivot(UiRect::fromMinSize(pivotAt - times(size, pivot), size));
}

UiRect RectTransform::scaledAboutPivot(const UiRect& rect) const {
  const Vec2 scale{object()->localScale.x, object()->localScale.y};
  const Vec2 pivotAt = lerp(rect.min, rect.max, pivot);
  const Vec2 size = times(rect.size(), scale);
  return UiRect::fromMinSize(pivotAt - times(size, pivot), size);
}

}  // namespace engine::ui
