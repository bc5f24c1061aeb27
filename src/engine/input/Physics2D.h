#pragma once
#include <vector>

#include "engine/input/BoxCollider2D.h"
#include "engine/base/Vector.h"

namespace engine {

// Point picking against the colliders of the current runtime's scene.
class Physics2D {
 public:
  // Every active and enabled collider containing the point, topmost first: the nearest to the
  // camera (the smallest world z) first, and among equals the newest collider first (it was
  // created, and so drawn, last). Empty when nothing is hit.
  static std::vector<BoxCollider2D*> overlapPoint(Vec2 world);
};

}  // namespace engine
