#pragma once
#include <string>

#include "engine/drawing/Renderer.h"

namespace engine {

// Draws a sprite of the sprite table (content/sprites.json) in a box of one world unit,
// scaled by the object's world scale and the table's scale for the sprite, and tinted by
// `color` (alpha included). An empty sprite id draws nothing.
class SpriteRenderer : public Renderer {
 public:
  std::string sprite;
  Color color;
  bool flipX = false;
  bool flipY = false;
  bool visible = true;

  void setAlpha(float alpha) { color.a = alpha; }
  void collect(DrawList& list) const override;

  static void describeFields(Fields<SpriteRenderer>& f) {
    describeRendererFields(f);
    f.add("sprite", &SpriteRenderer::sprite)
        .add("color", &SpriteRenderer::color)
        .add("flipX", &SpriteRenderer::flipX)
        .add("flipY", &SpriteRenderer::flipY)
        .add("visible", &SpriteRenderer::visible);
  }
};

}  // namespace engine
