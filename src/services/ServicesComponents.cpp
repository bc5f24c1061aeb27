#include "services/ServicesComponents.h"

#include "engine/ComponentRegistry.h"
#include "services/RequireBox.h"

namespace services {

void registerServicesComponents() {
  auto& registry = engine::ComponentRegistry::instance();
  registry.add<RequireBox>("RequireBox");
}

}  // namespace services
