/*
 * Holds the hooks shared by the whole program and looks up components by registered class name.
 */
#include "world/health/HealthHooks.h"

#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Object.h"

namespace world {

HealthHooks& HealthHooks::instance() {
  static HealthHooks hooks;
  return hooks;
}

bool HasComponentOfClass(const engine::Object& object, const std::string& className) {
  auto& registry = engine::ComponentRegistry::instance();
  // A component already waiting for destruction counts as absent.
  for (const auto& component : object.components())
    if (!component->destroyRequested() && registry.nameOf(*component) == className) return true;
  return false;
}

}  // namespace world
