/*
 * Builds the killer's id and picture for display. A live source entity takes precedence over the
 * damage types; only without one are the special ids examined.
 */
#include "world/core/EntitySimpleStruct.h"

#include <algorithm>

#include "engine/drawing/SpriteRenderer.h"
#include "world/registry/SpriteManager.h"

namespace world {

namespace {
bool holds(const std::vector<std::string>& ids, const char* id) {
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}
std::optional<std::string> registeredSprite(const char* id) {
  return SpriteManager::instance ? SpriteManager::instance->Sprite(id) : std::nullopt;
}
// An empty sprite name becomes none, so callers need to test only the optional.
std::optional<std::string> rendererSprite(const Entity& e) {
  const auto* renderer = e.object()->getComponent<engine::SpriteRenderer>();
  if (!renderer || renderer->sprite.empty()) return std::nullopt;
  return renderer->sprite;
}
}  // namespace

EntitySimpleStruct::EntitySimpleStruct(Entity* e, const std::vector<std::string>& specialIds) : entity(e) {
  if (e) {
    entityId = e->Id();
    image = rendererSprite(*e);
  } else if (holds(specialIds, "Storm")) {
    entityId = "Storm";
    image = registeredSprite("StormIcon");
  } else if (holds(specialIds, "Poison")) {
    entityId = "Poison";
    image = registeredSprite("PoisonState");
  } else {
    // The image stays none for an unknown killer.
    entityId = "???";
  }
}

}  // namespace world
