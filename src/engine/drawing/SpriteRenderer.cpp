/*
 * Turns the object's placement into one sprite item; a hidden renderer or an empty id returns
 * before any placement is worked out.
 */
#include "engine/drawing/SpriteRenderer.h"

namespace engine {

void SpriteRenderer::collect(DrawList& list) const {
  if (!visible || sprite.empty()) return;
  Placement p = placement();
  DrawItem item = makeItem(DrawKind::Sprite);
  item.center = p.center;
  item.size = p.scale;
  item.rotation = p.rotation;
  item.color = color;
  item.sprite = sprite;
  item.flipX = flipX;
  item.flipY = flipY;
  list.add(std::move(item));
}

}  // namespace engine
