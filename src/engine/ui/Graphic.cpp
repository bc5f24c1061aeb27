/*
 * Turns a graphic's rect and colour into draw items in window pixels. The canvas above the object
 * decides the outcome: without one the pixel box is empty, the draw order is 0 and the graphic
 * does not count as shown.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {
constexpr float kDisabledAlpha = 0.5f;
}

Graphic::Graphic() {
  sortingLayerName = "UI";
  listAs(kHitTested);
}

Canvas* Graphic::canvas() const { return object() ? Canvas::of(*object()) : nullptr; }

UiRect Graphic::canvasRect() const { return RectTransform::rectOf(*object()); }

Graphic::PixelBox Graphic::pixelBox() const {
  const Canvas* c = canvas();
  // This also covers a graphic without an object, which canvasRect would dereference.
  if (!c) return {};
  const UiRect rect = canvasRect();
  // Canvas y grows upward and window y downward, so the top edge is max.y here.
  const Vec2 topLeft = c->toPixels({rect.min.x, rect.max.y});
  const Vec2 bottomRight = c->toPixels({rect.max.x, rect.min.y});
  return {topLeft.x, topLeft.y, bottomRight.x - topLeft.x, bottomRight.y - topLeft.y};
}

int Graphic::drawOrder() const {
  const Canvas* c = canvas();
  return c ? c->sortingOrder : 0;
}

bool Graphic::isShown() const { return isActiveAndEnabled() && canvas() != nullptr; }

DrawItem Graphic::makeScreenItem(DrawKind kind, const PixelBox& box) const {
  DrawItem item = makeItem(kind);
  item.space = DrawSpace::Screen;
  item.order = drawOrder();
  item.center = {box.x + box.w / 2, box.y + box.h / 2};
  item.size = {box.w, box.h};
  item.color = shownColor();
  return item;
}

Color Graphic::shownColor() const {
  Color c = color;
  // Only a Button on this same object dims it, not one higher up: alpha 0.8 becomes 0.4, and
  // `color` itself stays unchanged.
  if (auto* button = object()->getComponent<Button>(); button && !button->interactable) c.a *= kDisabledAlpha;
  return c;
}

}  // namespace engine::ui
