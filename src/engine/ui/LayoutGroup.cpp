/*
 * Finds the rect of one child of a row or column by measuring all the placed children on every
 * call. slotOf adds up the block they form, blockOrigin aligns that block inside the padding, and
 * the child is then offset within it. Sizes, gaps and padding are multiplied by the group's scale;
 * a child's own local scale is left to RectTransform.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

Vec2 scaled(Vec2 size, Vec2 scale) { return {size.x * scale.x, size.y * scale.y}; }

}  // namespace

std::vector<const RectTransform*> LayoutGroup::placedChildren() const {
  std::vector<const RectTransform*> placed;
  for (const Object* child : object()->children())
    if (child->activeSelf() && !child->destroyRequested())
      if (auto* rect = child->getComponent<RectTransform>()) placed.push_back(rect);
  return placed;
}

UiRect LayoutGroup::innerRect(const UiRect& groupRect, Vec2 scale) const {
  return {{groupRect.min.x + paddingLeft * scale.x, groupRect.min.y + paddingBottom * scale.y},
          {groupRect.max.x - paddingRight * scale.x, groupRect.max.y - paddingTop * scale.y}};
}

Vec2 LayoutGroup::alignment() const {
  // A name that matches none of these tests stays at upper left.
  Vec2 a{0, 0};
  if (childAlignment.starts_with("Middle")) a.y = 0.5f;
  if (childAlignment.starts_with("Lower")) a.y = 1;
  if (childAlignment.ends_with("Center")) a.x = 0.5f;
  if (childAlignment.ends_with("Right")) a.x = 1;
  return a;
}

Vec2 LayoutGroup::blockOrigin(const UiRect& inner, Vec2 blockSize) const {
  const Vec2 a = alignment();
  // Negative when the block is larger than the inner rect; the block then sticks out on the side
  // away from its alignment, or on both sides when centred.
  const Vec2 room = inner.size() - blockSize;
  return {inner.min.x + room.x * a.x, inner.max.y - blockSize.y - room.y * a.y};
}

UiRect LinearLayoutGroup::slotOf(const RectTransform& child, const UiRect& groupRect, Vec2 scale) const {
  const auto children = placedChildren();
  const float gap = spacing * (horizontal_ ? scale.x : scale.y);
  Vec2 block{0, 0};
  float before = 0;  // along the axis, up to this child
  for (const RectTransform* c : children) {
    const Vec2 size = scaled(c->sizeDelta, scale);
    // Must be read before this child's size is added to the block. With widths 50 and 30 and a gap
    // of 10, the second child starts at 50 + 10 = 60 and the block ends up 90 wide.
    if (c == &child) before = horizontal_ ? block.x : block.y;
    if (horizontal_) {
      block.x += size.x + (c == children.front() ? 0 : gap);
      block.y = std::max(block.y, size.y);
    } else {
      block.y += size.y + (c == children.front() ? 0 : gap);
      block.x = std::max(block.x, size.x);
    }
    if (c == &child && c != children.front()) before += gap;
  }
  const UiRect inner = innerRect(groupRect, scale);
  const Vec2 origin = blockOrigin(inner, block);
  const Vec2 size = scaled(child.sizeDelta, scale);
  const Vec2 a = alignment();
  if (horizontal_)
    return UiRect::fromMinSize({origin.x + before, origin.y + (block.y - size.y) * (1 - a.y)}, size);
  return UiRect::fromMinSize({origin.x + (block.x - size.x) * a.x, origin.y + block.y - before - size.y}, size);
}

}  // namespace engine::ui
