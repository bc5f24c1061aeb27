#pragma once
#include "engine/objects/ComponentRegistry.h"
#include "engine/ui/UiRect.h"

namespace engine::ui {

// Where an interface node sits in its parent's rect. The anchors are fractions of the parent's
// rect; the pivot is the point of this rect that `anchoredPosition` places, relative to the
// pivot's place between the anchors; `sizeDelta` is the size beyond the anchors' span. The
// object's local scale scales the rect about its pivot, and scales everything under it.
// A child of a layout group is placed by the group instead, with `sizeDelta` as its size.
class RectTransform : public Component {
 public:
  Vec2 anchorMin{0.5f, 0.5f};
  Vec2 anchorMax{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchoredPosition;
  Vec2 sizeDelta{100, 100};

  // The margins: the lower-left corner's distance from the lower-left anchor, the upper-right
  // corner's from the upper-right anchor. Setting one keeps the other corner in place.
  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void setOffsetMin(Vec2 offset);
  void setOffsetMax(Vec2 offset);

  // The rect in canvas units, every scale above applied.
  UiRect canvasRect() const;

  // The rect of an object: its RectTransform's, else its canvas's whole screen for a root
  // canvas, else its parent's.
  static UiRect rectOf(const Object& object);
  // The accumulated scale of an object and its ancestors, in the plane.
  static Vec2 scaleOf(const Object& object);

  static void describeFields(Fields<RectTransform>& f) {
    f.add("anchorMin", &RectTransform::anchorMin)
        .add("anchorMax", &RectTransform::anchorMax)
        .add("pivot", &RectTransform::pivot)
        .add("anchoredPosition", &RectTransform::anchoredPosition)
        .add("sizeDelta", &RectTransform::sizeDelta);
  }

 private:
  // This rect placed in a parent rect whose scale from local units is `parentScale`.
  UiRect placeIn(const UiRect& parent, Vec2 parentScale) const;
  UiRect scaledAboutPivot(const UiRect& rect) const;
};

}  // namespace engine::ui
