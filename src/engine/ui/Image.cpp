#include "engine/ui/Image.h"

#include <algorithm>

namespace engine::ui {

Graphic::PixelBox Image::coveredBox() const {
  PixelBox box = pixelBox();
  if (isFilled()) box.w *= std::clamp(fillAmount, 0.0f, 1.0f);
  return box;
}

void Image::collect(DrawList& list) const {
  if (!canvas()) return;
  const PixelBox box = coveredBox();
  if (box.w <= 0 || box.h <= 0) return;
  DrawItem item = makeScreenItem(sprite.empty() ? DrawKind::Quad : DrawKind::Sprite, box);
  item.sprite = sprite;
  list.add(std::move(item));
}

}  // namespace engine::ui
