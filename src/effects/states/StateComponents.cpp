#include "effects/states/StateComponents.h"

#include "effects/combat/Poison.h"
#include "effects/combat/PoisonousFood.h"
#include "effects/combat/Rage.h"
#include "effects/states/BurnState.h"
#include "effects/states/PoisonState.h"
#include "effects/states/RageState.h"
#include "engine/objects/ComponentRegistry.h"

namespace effects {

void registerStateComponents() {
  auto& registry = engine::ComponentRegistry::instance();
  registry.add<BurnState>("BurnState");
  registry.add<PoisonState>("PoisonState");
  registry.add<RageState>("RageState");
  registry.add<Poison>("Poison");
  registry.add<PoisonousFood>("PoisonousFood");
  registry.add<Rage>("Rage");
}

}  // namespace effects
