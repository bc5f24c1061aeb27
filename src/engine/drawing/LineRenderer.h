#pragma once
#include <string>
#include <vector>

#include "engine/drawing/Renderer.h"

namespace engine {

// Draws a polyline through its positions (world points), `width` world units thick, in its
// colour. Its material's texture has a scale and an offset that effects animate; the back ends
// draw the line plain.
class LineRenderer : public Renderer {
 public:
  float width = 0.1f;
  Color color;
  std::vector<Vec3> positions;
  std::string textureName = "_MainTex";
  Vec2 textureScale{1, 1};
  Vec2 textureOffset{0, 0};

  int positionCount() const { return static_cast<int>(positions.size()); }
  void setPositionCount(int count) { positions.resize(count > 0 ? count : 0); }
  void setPositions(const std::vector<Vec3>& points) { positions = points; }
  // The texture of that name takes the values; another name is no texture of this line.
  bool setTextureScale(const std::string& name, Vec2 scale);
  bool setTextureOffset(const std::string& name, Vec2 offset);

  void collect(DrawList& list) const override;

  static void describeFields(Fields<LineRenderer>& f) {
    describeRendererFields(f);
    f.add("width", &LineRenderer::width)
        .add("color", &LineRenderer::color)
        .add("positions", &LineRenderer::positions)
        .add("textureName", &LineRenderer::textureName);
  }
};

}  // namespace engine
