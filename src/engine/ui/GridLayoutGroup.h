#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

// Children in cells of one size, row by row from the upper left; `constraintCount` columns,
// or as many as fit in the width when it is 0.
class GridLayoutGroup : public LayoutGroup {
 public:
  Vec2 cellSize{100, 100};
  Vec2 spacing;
  int constraintCount = 0;

  UiRect slotOf(const RectTransform& child, const UiRect& groupRect, Vec2 scale) const override;
  int columns(float innerWidth, float scaleX) const;

  static void describeFields(Fields<GridLayoutGroup>& f) {
    describeLayoutFields(f);
    f.add("cellSize", &GridLayoutGroup::cellSize)
        .add("spacing", &GridLayoutGroup::spacing)
        .add("constraintCount", &GridLayoutGroup::constraintCount);
  }
};

}  // namespace engine::ui
