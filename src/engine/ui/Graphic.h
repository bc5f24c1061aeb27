#pragma once
#include "engine/drawing/Renderer.h"
#include "engine/ui/UiRect.h"

namespace engine::ui {

class Canvas;

// Base of what an interface tree draws: a colour, and whether taps stop on it. It draws in
// window space on the "UI" layer at its canvas's draw order, over the whole board; within a
// canvas, what was made later draws in front.
class Graphic : public Renderer {
 public:
  Graphic();

  Color color;
  bool raycastTarget = true;

  Canvas* canvas() const;
  // Its rect in window pixels: left, top, width, height.
  struct PixelBox {
    float x = 0, y = 0, w = 0, h = 0;
    bool contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  };
  PixelBox pixelBox() const;
  UiRect canvasRect() const;
  // The draw order it has this frame: its canvas's.
  int drawOrder() const;
  // Drawn and hit by taps: active, enabled and under a canvas.
  bool isShown() const;

  template <class T>
  static void describeGraphicFields(Fields<T>& f) {
    f.add("color", &Graphic::color).add("raycastTarget", &Graphic::raycastTarget);
  }

 protected:
  // An item in window space at this graphic's canvas order.
  DrawItem makeScreenItem(DrawKind kind, const PixelBox& box) const;
  // The colour it is drawn with: dimmed on a button that cannot be pressed.
  Color shownColor() const;
};

}  // namespace engine::ui
