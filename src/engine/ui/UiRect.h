#pragma once
#include "engine/base/Vector.h"

namespace engine::ui {

// An axis-aligned box in canvas units: origin at the canvas's lower left, y going up.
struct UiRect {
  Vec2 min;
  Vec2 max;

  Vec2 size() const { return {max.x - min.x, max.y - min.y}; }
  Vec2 center() const { return {(min.x + max.x) / 2, (min.y + max.y) / 2}; }
  bool contains(Vec2 point) const {
    return point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
  }
  static UiRect fromMinSize(Vec2 min, Vec2 size) { return {min, {min.x + size.x, min.y + size.y}}; }
};

}  // namespace engine::ui
