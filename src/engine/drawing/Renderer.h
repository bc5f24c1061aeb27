#pragma once
#include <cstdint>
#include <string>

#include "engine/objects/ComponentRegistry.h"
#include "engine/drawing/DrawList.h"

namespace engine {

// Where a renderer draws this frame: its object's world place, bent by the pose of every
// Animator on the object and its ancestors.
struct Placement {
  Vec2 center;
  Vec2 scale{1, 1};
  float rotation = 0;  // degrees, counter-clockwise
};

// Base of everything that draws: a sorting layer by name and an order within it. Subclasses
// add their items to the frame's DrawList in collect(); the interface toolkit's widgets derive
// from it too (with DrawSpace::Screen items).
class Renderer : public Component {
 public:
  Renderer();

  std::string sortingLayerName = "Default";
  int sortingOrder = 0;

  int sortingLayer() const;
  // The creation number, increasing: equal layer and order draw older renderers first.
  std::uint64_t serial() const { return serial_; }

  virtual void collect(DrawList& list) const = 0;

  Placement placement() const;

  template <class T>
  static void describeRendererFields(Fields<T>& f) {
    f.add("sortingLayerName", &Renderer::sortingLayerName).add("sortingOrder", &Renderer::sortingOrder);
  }

 protected:
  // An item with this renderer's layer, order and serial filled in.
  DrawItem makeItem(DrawKind kind) const;

 private:
  std::uint64_t serial_;
};

}  // namespace engine
