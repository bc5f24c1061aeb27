#pragma once
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/ObjectRef.h"
#include "engine/objects/Signal.h"
#include "engine/ui/PointerHandler.h"

namespace engine::ui {

// A view whose `content` (a RectTransform) the player drags sideways. Listeners hear when a
// drag begins and ends; between drags the content's position may be set by code.
class ScrollRect : public Component, public PointerHandler {
 public:
  bool horizontal = true;
  ObjectRef content;

  Signal<> OnBeginDrag;
  Signal<> OnEndDrag;

  bool isDragging() const { return dragging_; }
  // The content's horizontal place, in canvas units.
  float contentPosition() const;
  void setContentPosition(float x);

  bool handlesDrags() const override { return horizontal; }
  void beginDrag() override;
  void drag(Vec2 pixelDelta) override;
  void endDrag() override;

  static void describeFields(Fields<ScrollRect>& f) {
    f.add("horizontal", &ScrollRect::horizontal).add("content", &ScrollRect::content);
  }

 private:
  bool dragging_ = false;
};

}  // namespace engine::ui
