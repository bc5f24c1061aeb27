#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Vector.h"

namespace engine {

class Runtime;

enum class DrawKind {
  Sprite,  // a sprite of the sprite table, fitted into the box
  Text,    // one line of text, centred on `center`, `size.y` high
  Quad,    // a plain filled box
  Line,    // a straight stroke from `center` to `end`, `size.y` thick
};

// World items are in world units and go through the camera; Screen items are in window pixels
// (origin top left, y down), for the interface.
enum class DrawSpace { World, Screen };

// One thing to draw. Items are drawn back to front by layer, then order, then serial.
struct DrawItem {
  DrawKind kind = DrawKind::Quad;
  DrawSpace space = DrawSpace::World;
  int layer = 0;             // SortingLayers::index
  int order = 0;             // the sorting order within the layer
  std::uint64_t serial = 0;  // the renderer's creation number: ties draw older first
  Vec2 center;
  Vec2 size{1, 1};
  Vec2 end;  // Line: where the stroke ends
  float rotation = 0;  // degrees, counter-clockwise
  Color color;
  std::string sprite;  // Sprite: the sprite id
  std::string text;    // Text: UTF-8
  bool flipX = false;
  bool flipY = false;
  // Sprite: the part of the box drawn, as fractions of its width and height from its left and
  // top edges. The sprite is fitted into the whole box and cut there (a bar filled with a picture).
  Vec2 clip{1, 1};
};

// The sorted list of everything a frame shows, built from the live scene; back ends draw it.
class DrawList {
 public:
  // Every active and enabled Renderer of the current runtime's scene, sorted.
  static DrawList build(const Runtime& runtime);

  void add(DrawItem item) { items_.push_back(std::move(item)); }
  // Back to front: layer, then order, then serial (stable for items of one renderer).
  void sort();
  const std::vector<DrawItem>& items() const { return items_; }
  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }

  // Changes whenever anything drawn changes: back ends redraw only when it does.
  std::uint64_t hash() const;

 private:
  std::vector<DrawItem> items_;
};

}  // namespace engine
