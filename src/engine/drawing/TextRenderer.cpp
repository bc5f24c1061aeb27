/*
 * Turns non-empty text into one text item, scaling the line height: 0.4 on an object scaled by 2
 * gives 0.8.
 */
#include "engine/drawing/TextRenderer.h"

namespace engine {

void TextRenderer::collect(DrawList& list) const {
  if (text.empty()) return;
  Placement p = placement();
  DrawItem item = makeItem(DrawKind::Text);
  item.center = p.center;
  item.size = {size * p.scale.x, size * p.scale.y};
  item.rotation = p.rotation;
  item.color = color;
  item.text = text;
  list.add(std::move(item));
}

}  // namespace engine
