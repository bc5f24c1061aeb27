/*
 * Helpers shared by the dressing components: one swaps the sprite on the object's own renderer,
 * the other names the object in error messages.
 */
#include "world/level/dressing/DressingSprite.h"

#include "engine/base/Log.h"
#include "engine/objects/Object.h"
#include "engine/drawing/SpriteRenderer.h"
#include "world/core/Entity.h"

namespace world {

void SetDressingSprite(engine::Component& dressing, const std::string& sprite) {
  auto* renderer = dressing.getComponent<engine::SpriteRenderer>();
  if (!renderer) {
    engine::Log::error(DressedName(dressing) + ": no sprite renderer to dress");
    return;
  }
  renderer->sprite = sprite;
}

std::string DressedName(const engine::Component& dressing) {
  // An entity with an empty id falls through to the object's name, and "?" stands for a component
  // without an object.
  if (const auto* entity = dressing.getComponent<Entity>(); entity && !entity->Id().empty()) return entity->Id();
  return dressing.object() ? dressing.object()->name : std::string("?");
}

}  // namespace world
