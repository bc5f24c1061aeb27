#pragma once
#include <cstdint>

#include "engine/objects/ComponentRegistry.h"

namespace engine {

// A box for point picking: `size` in the object's own units around `offset`, turned and
// scaled with the object.
class BoxCollider2D : public Component {
 public:
  BoxCollider2D();

  Vec2 size{1, 1};
  Vec2 offset;

  bool overlapPoint(Vec2 world) const;
  std::uint64_t serial() const { return serial_; }

  static void describeFields(Fields<BoxCollider2D>& f) {
    f.add("size", &BoxCollider2D::size).add("offset", &BoxCollider2D::offset);
  }

 protected:
  void onEnable() override;
  void onDisable() override;

 private:
  bool withinReach(const Object& object, Vec2 world) const;

  std::uint64_t serial_;
};

}  // namespace engine
