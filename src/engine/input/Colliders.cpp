/*
 * Takes a collider out of the list by address; one that is not listed changes nothing.
 */
#include "engine/input/Colliders.h"

#include <algorithm>

namespace engine {

void Colliders::remove(const BoxCollider2D& collider) {
  auto found = std::find(items_.begin(), items_.end(), &collider);
  if (found != items_.end()) items_.erase(found);
}

}  // namespace engine
