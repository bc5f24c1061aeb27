#include "engine/BoxCollider2D.h"

#include <cmath>

#include "engine/Runtime.h"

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
  // A flattened object covers nothing (and its inverse transform would put every point at 0).
  Vec3 scale = o->worldScale();
  if (scale.x == 0 || scale.y == 0) return false;
  Vec3 local = o->inverseTransformPoint({world.x, world.y, o->worldPosition().z});
  return std::abs(local.x - offset.x) <= size.x / 2 && std::abs(local.y - offset.y) <= size.y / 2;
}

}  // namespace engine
