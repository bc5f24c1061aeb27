#include "world/WorldComponents.h"

#include "engine/ComponentRegistry.h"
#include "world/core/Entity.h"

namespace world {

void registerWorldComponents() {
  auto& registry = engine::ComponentRegistry::instance();
  registry.add<Entity>("Entity");
}

}  // namespace world
