#include "engine/ui/Image.h"

#include <algorithm>

namespace engine::ui {

Graphic::PixelBox Image::coveredBox() const {
  PixelBox box = pixelBox();
  if (isFilled()) box.w *= std::clamp(fillAmount, 0.0f, 1.0f);
  return box;
}

// A plain box is narrowed to its fill; a picture keeps its place and size and is cut instead.
void Image::collect(DrawList& list) const {
  if (!canvas()) return;
  const PixelBox covered = coveredBox();
  if (covered.w <= 0 || covered.h <= 0) return;
  if (sprite.empty()) return list.add(makeScreenItem(DrawKind::Quad, covered));
  DrawItem item = makeScreenItem(DrawKind::Sprite, pixelBox());
  item.sprite = sprite;
  if (isFilled()) item.clip.x = std::clamp(fillAmount, 0.0f, 1.0f);
  list.add(std::move(item));
}

}  // namespace engine::ui
