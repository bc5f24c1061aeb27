/*
 * Off the bottom row, or with no SpriteRenderer on the object itself, the sorting order stays as
 * it was.
 */
#include "interface/visuals/TopLayerOnNewLevel.h"

#include "engine/drawing/SpriteRenderer.h"

namespace interface {

void TopLayerOnNewLevel::OnNewLevel() {
  if (!OnBottomRow()) return;
  if (auto* sprite = object()->getComponent<engine::SpriteRenderer>()) sprite->sortingOrder = kTopOrder;
}

}  // namespace interface
