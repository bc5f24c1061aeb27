#pragma once
#include <string>
#include <vector>

#include "engine/objects/ComponentRegistry.h"
#include "engine/ui/UiRect.h"

namespace engine::ui {

class RectTransform;

// Places the active children of its object (those with a RectTransform, in child order) in
// its rect, inside the padding, each at its own size (its sizeDelta). `childAlignment` places
// the block of children: "UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft",
// "MiddleCenter", "MiddleRight", "LowerLeft", "LowerCenter" or "LowerRight".
class LayoutGroup : public Component {
 public:
  int paddingLeft = 0;
  int paddingRight = 0;
  int paddingTop = 0;
  int paddingBottom = 0;
  std::string childAlignment = "UpperLeft";

  // The rect the group gives a child, in canvas units; the group's rect and scale are given.
  virtual UiRect slotOf(const RectTransform& child, const UiRect& groupRect, Vec2 scale) const = 0;

  template <class T>
  static void describeLayoutFields(Fields<T>& f) {
    f.add("paddingLeft", &LayoutGroup::paddingLeft)
        .add("paddingRight", &LayoutGroup::paddingRight)
        .add("paddingTop", &LayoutGroup::paddingTop)
        .add("paddingBottom", &LayoutGroup::paddingBottom)
        .add("childAlignment", &LayoutGroup::childAlignment);
  }

 protected:
  // The children the group places.
  std::vector<const RectTransform*> placedChildren() const;
  // The group's rect less its padding.
  UiRect innerRect(const UiRect& groupRect, Vec2 scale) const;
  // Where a block of `blockSize` sits in `inner`: its lower-left corner.
  Vec2 blockOrigin(const UiRect& inner, Vec2 blockSize) const;
  // Across the stacking axis: 0 at the start (left or top), 0.5 centred, 1 at the end.
  Vec2 alignment() const;
};

// A row (horizontal) or a column (vertical) with `spacing` between neighbours.
class LinearLayoutGroup : public LayoutGroup {
 public:
  float spacing = 0;

  UiRect slotOf(const RectTransform& child, const UiRect& groupRect, Vec2 scale) const override;

  template <class T>
  static void describeFields(Fields<T>& f) {
    describeLayoutFields(f);
    f.add("spacing", &LinearLayoutGroup::spacing);
  }

 protected:
  explicit LinearLayoutGroup(bool horizontal) : horizontal_(horizontal) {}

 private:
  bool horizontal_;
};

}  // namespace engine::ui
