#include "world/WorldComponents.h"

#include "engine/ComponentRegistry.h"
#include "world/core/Entity.h"
#include "world/health/IsAlive.h"

namespace world {

void registerWorldComponents() {
  auto& registry = engine::ComponentRegistry::instance();
  registry.add<Entity>("Entity");
  registry.add<IsAlive>("IsAlive");
}

}  // namespace world
