/*
 * Turns a polyline into Line items between neighbouring points and stores texture values addressed
 * by name.
 */
#include "engine/drawing/LineRenderer.h"

namespace engine {

bool LineRenderer::setTextureScale(const std::string& name, Vec2 scale) {
  if (name != textureName) return false;
  textureScale = scale;
  return true;
}

bool LineRenderer::setTextureOffset(const std::string& name, Vec2 offset) {
  if (name != textureName) return false;
  textureOffset = offset;
  return true;
}

void LineRenderer::collect(DrawList& list) const {
  // Starting at 1 means fewer than two points draw nothing; three points give two strokes.
  for (std::size_t i = 1; i < positions.size(); ++i) {
    DrawItem item = makeItem(DrawKind::Line);
    item.center = {positions[i - 1].x, positions[i - 1].y};
    item.end = {positions[i].x, positions[i].y};
    item.size = {width, width};
    item.color = color;
    list.add(std::move(item));
  }
}

}  // namespace engine
