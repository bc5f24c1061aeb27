/*
 * Finds the colliders under a point by walking the current runtime's object trees, then sorts the
 * hits so that the front one comes first.
 */
#include "engine/Physics2D.h"

#include <algorithm>

#include "engine/Runtime.h"

namespace engine {

namespace {
void collect(const Object& object, Vec2 point, std::vector<BoxCollider2D*>& hits) {
  // Stopping here also skips the whole subtree, so children of an inactive object are never hit.
  if (!object.activeSelf() || object.destroyRequested()) return;
  for (auto* collider : object.getComponents<BoxCollider2D>())
    if (collider->enabled() && !collider->destroyRequested() && collider->overlapPoint(point)) hits.push_back(collider);
  for (const Object* child : object.children()) collect(*child, point, hits);
}
}  // namespace

std::vector<BoxCollider2D*> Physics2D::overlapPoint(Vec2 world) {
  std::vector<BoxCollider2D*> hits;
  for (const Object* root : Runtime::current().roots()) collect(*root, world, hits);
  std::sort(hits.begin(), hits.end(), [](const BoxCollider2D* a, const BoxCollider2D* b) {
    float za = a->object()->worldPosition().z, zb = b->object()->worldPosition().z;
    // Smaller z comes first. At equal z the collider constructed later wins, and as serials are
    // unique the order is the same on every call.
    if (za != zb) return za < zb;
    return a->serial() > b->serial();
  });
  return hits;
}

}  // namespace engine
