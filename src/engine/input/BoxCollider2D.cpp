#include "engine/input/BoxCollider2D.h"

#include <algorithm>
#include <cmath>

#include "engine/objects/Runtime.h"

namespace engine {

namespace {
std::uint64_t lastSerial = 0;
}

BoxCollider2D::BoxCollider2D() : serial_(++lastSerial) {}

void BoxCollider2D::onEnable() { object()->runtime().colliders().add(*this); }

void BoxCollider2D::onDisable() { object()->runtime().colliders().remove(*this); }

bool BoxCollider2D::overlapPoint(Vec2 world) const {
  const Object* o = object();
  if (!o) return false;
  if (!withinReach(*o, world)) return false;
  // A flattened object covers nothing (and its inverse transform would put every point at 0).
  Vec3 scale = o->worldScale();
  if (scale.x == 0 || scale.y == 0) return false;
  Vec3 local = o->inverseTransformPoint({world.x, world.y, o->worldPosition().z});
  return std::abs(local.x - offset.x) <= size.x / 2 && std::abs(local.y - offset.y) <= size.y / 2;
}

bool BoxCollider2D::withinReach(const Object& o, Vec2 world) const {
  // However the object and its parents turn and stretch, no corner of the box lies farther
  // from the object's origin than this: most points are turned away without the exact test.
  float stretch = 1;
  for (const Object* p = &o; p; p = p->parent())
    stretch *= std::max(std::abs(p->localScale.x), std::abs(p->localScale.y));
  float reach = stretch * (std::abs(offset.x) + std::abs(offset.y) + (std::abs(size.x) + std::abs(size.y)) / 2);
  reach = reach * 1.001f + 1e-4f;  // the exact test has the last word on the edge
  Vec3 origin = o.worldPosition();
  return std::abs(world.x - origin.x) <= reach && std::abs(world.y - origin.y) <= reach;
}

}  // namespace engine
