#include "engine/input/Physics2D.h"

#include <algorithm>

#include "engine/objects/Runtime.h"

namespace engine {

namespace {
// Enabled colliders of active objects are listed; those on their way out are not hit.
bool live(const BoxCollider2D& collider) {
  if (collider.destroyRequested()) return false;
  for (const Object* o = collider.object(); o; o = o->parent())
    if (o->destroyRequested()) return false;
  return true;
}
}  // namespace

std::vector<BoxCollider2D*> Physics2D::overlapPoint(Vec2 world) {
  std::vector<BoxCollider2D*> hits;
  for (BoxCollider2D* collider : Runtime::current().colliders().items())
    if (collider->overlapPoint(world) && live(*collider)) hits.push_back(collider);
  std::sort(hits.begin(), hits.end(), [](const BoxCollider2D* a, const BoxCollider2D* b) {
    float za = a->object()->worldPosition().z, zb = b->object()->worldPosition().z;
    if (za != zb) return za < zb;
    return a->serial() > b->serial();
  });
  return hits;
}

}  // namespace engine
