#pragma once
#include "engine/base/Vector.h"

namespace engine::ui {

// What a component does with taps and drags that the event system sends it. A tap goes to the
// nearest handler of clicks above the graphic it hit, a drag to the nearest handler of drags.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;
  virtual bool handlesClicks() const { return false; }
  virtual bool handlesDrags() const { return false; }
  virtual void pointerClick() {}
  virtual void beginDrag() {}
  // The pointer moved by this many window pixels.
  virtual void drag(Vec2 /*pixelDelta*/) {}
  virtual void endDrag() {}
};

}  // namespace engine::ui
