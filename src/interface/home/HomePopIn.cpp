/*
 * Shrinks a panel to nothing, then tweens it up to the size the caller passes.
 */
#include "interface/home/HomePopIn.h"

#include "engine/objects/Runtime.h"

namespace interface {

namespace {
constexpr float kPopInSeconds = 0.7f;
}

void PopInHomePanel(engine::Object* panel, engine::Vec3 size) {
  if (!panel) return;
  // Depth keeps its final value, so only width and height grow.
  panel->localScale = {0, 0, size.z};
  engine::tweens().scale(*panel, size, kPopInSeconds).ease(engine::Ease::OutBounce);
}

}  // namespace interface
