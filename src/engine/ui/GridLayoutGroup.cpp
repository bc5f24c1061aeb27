/*
 * Computes a child's cell from its index among the placed children, afresh on each call. The
 * column count gives the rows, both give the block's size, and the block is aligned as a whole
 * before the cell is picked.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace engine::ui {

int GridLayoutGroup::columns(float innerWidth, float scaleX) const {
  if (constraintCount > 0) return constraintCount;
  const float step = (cellSize.x + spacing.x) * scaleX;
  if (step <= 0) return 1;
  // N columns need only N - 1 gaps, so one gap is added to the width: 320 wide with cells of 100
  // and gaps of 10 gives 330 / 110 = 3.
  return std::max(1, static_cast<int>(std::floor((innerWidth + spacing.x * scaleX) / step)));
}

UiRect GridLayoutGroup::slotOf(const RectTransform& child, const UiRect& groupRect, Vec2 scale) const {
  const auto children = placedChildren();
  const auto found = std::find(children.begin(), children.end(), &child);
  const int index = static_cast<int>(found - children.begin());
  const int count = static_cast<int>(children.size());
  const UiRect inner = innerRect(groupRect, scale);
  const int cols = columns(inner.size().x, scale.x);
  // Rounds up: 7 children in 3 columns take 3 rows.
  const int rows = (count + cols - 1) / cols;
  const Vec2 cell{cellSize.x * scale.x, cellSize.y * scale.y};
  const Vec2 gap{spacing.x * scale.x, spacing.y * scale.y};
  const int usedCols = std::min(cols, count);
  const Vec2 block{usedCols * cell.x + std::max(0, usedCols - 1) * gap.x, rows * cell.y + std::max(0, rows - 1) * gap.y};
  const Vec2 origin = blockOrigin(inner, block);
  const int col = index % cols, row = index / cols;
  // Row 0 is at the top while y grows upward, so rows are subtracted from the block's top edge.
  return UiRect::fromMinSize({origin.x + col * (cell.x + gap.x), origin.y + block.y - (row + 1) * cell.y - row * gap.y},
                             cell);
}

}  // namespace engine::ui
