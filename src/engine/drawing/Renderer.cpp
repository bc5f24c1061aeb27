/*
 * Gives renderers their draw-order keys and their place in the world. The constructor numbers them
 * from one shared counter and lists them as drawn; makeItem() stamps layer, order and number on an
 * item, and placement() works out the centre, scale and rotation for it.
 */
#include "engine/drawing/Renderer.h"

#include <cmath>

#include "engine/drawing/Animator.h"
#include "engine/drawing/SortingLayers.h"

namespace engine {

namespace {
std::uint64_t lastSerial = 0;
}

Renderer::Renderer() : serial_(++lastSerial) { listAs(kDrawn); }

int Renderer::sortingLayer() const { return SortingLayers::index(sortingLayerName); }

DrawItem Renderer::makeItem(DrawKind kind) const {
  DrawItem item;
  item.kind = kind;
  item.layer = sortingLayer();
  item.order = sortingOrder;
  item.serial = serial_;
  return item;
}

namespace {

// How much a turn about the vertical axis of the object and its ancestors narrows it.
float TurnAboutY(const Object& self) {
  float degrees = 0;
  for (const Object* o = &self; o; o = o->parent()) degrees += o->localRotationY;
  // The cosine is signed: 60 degrees halves the width, and 180 gives -1, a negative width.
  return degrees == 0 ? 1.0f : std::cos(degrees * 3.14159265f / 180.0f);
}

}  // namespace

Placement Renderer::placement() const {
  const Object& self = *object();
  Vec3 position = self.worldPosition();
  Vec3 scale = self.worldScale();
  Placement p{{position.x, position.y}, {scale.x * TurnAboutY(self), scale.y}, self.worldRotation()};
  // Runs from the object outward, so each ancestor's pose acts on the centre already moved by the
  // poses below it. With an origin at 1, a centre at 3 and a pose scale of 0.5, the centre lands
  // at 1 + 2 * 0.5 = 2 before the offset is added.
  for (const Object* o = &self; o; o = o->parent()) {
    const Animator* animator = o->getComponent<Animator>();
    if (!animator || !animator->enabled() || animator->pose().isIdentity()) continue;
    const AnimationPose pose = animator->pose();
    Vec3 origin3 = o->worldPosition();
    Vec3 originScale = o->worldScale();
    Vec2 origin{origin3.x, origin3.y};
    Vec2 fromOrigin = p.center - origin;
    p.center = origin + Vec2{fromOrigin.x * pose.scale.x, fromOrigin.y * pose.scale.y} +
               Vec2{pose.offset.x * originScale.x, pose.offset.y * originScale.y};
    p.scale = {p.scale.x * pose.scale.x, p.scale.y * pose.scale.y};
  }
  return p;
}

}  // namespace engine
