#pragma once
#include <vector>

namespace engine {

class BoxCollider2D;

// The active and enabled colliders of a runtime, kept up to date by the colliders themselves
// as they are enabled and disabled, so point picking visits only them.
class Colliders {
 public:
  void add(BoxCollider2D& collider) { items_.push_back(&collider); }
  void remove(const BoxCollider2D& collider);
  const std::vector<BoxCollider2D*>& items() const { return items_; }

 private:
  std::vector<BoxCollider2D*> items_;
};

}  // namespace engine
