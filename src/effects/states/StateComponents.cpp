#include "effects/states/StateComponents.h"

#include "effects/elements/DestroyableElement.h"
#include "effects/elements/InflammableElement.h"
#include "effects/states/BurnState.h"
#include "effects/states/PoisonState.h"
#include "effects/states/RageState.h"
#include "engine/ComponentRegistry.h"
#include "loot/LootComponents.h"

namespace effects {

void registerStateComponents() {
  loot::registerLootComponents();  // and everything it builds on
  auto& registry = engine::ComponentRegistry::instance();
  registry.add<BurnState>("BurnState");
  registry.add<PoisonState>("PoisonState");
  registry.add<RageState>("RageState");
  registry.add<InflammableElement>("InflammableElement");
  registry.add<DestroyableElement>("DestroyableElement");
}

}  // namespace effects
