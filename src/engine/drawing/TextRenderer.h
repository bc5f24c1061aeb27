#pragma once
#include <string>

#include "engine/drawing/Renderer.h"

namespace engine {

// One line of text in the world, centred on its object; `size` is the line height in world
// units before the object's scale.
class TextRenderer : public Renderer {
 public:
  std::string text;
  Color color;
  float size = 0.4f;

  void collect(DrawList& list) const override;

  static void describeFields(Fields<TextRenderer>& f) {
    describeRendererFields(f);
    f.add("text", &TextRenderer::text).add("color", &TextRenderer::color).add("size", &TextRenderer::size);
  }
};

}  // namespace engine
