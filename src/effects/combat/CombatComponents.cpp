/*
 * Ties each combat effect's class to the name under which the component registry knows it.
 */
#include "effects/combat/CombatComponents.h"

#include "effects/combat/AdjacentRandomDamage.h"
#include "effects/combat/Bump.h"
#include "effects/combat/Disarm.h"
#include "effects/combat/MultipleRandomDamage.h"
#include "effects/combat/RandomDamage.h"
#include "effects/combat/RandomProtection.h"
#include "effects/combat/ReflectProjectile.h"
#include "engine/objects/ComponentRegistry.h"

namespace effects {

// Has to run before one of these effects is looked up by name. A new combat effect needs its own
// line here and its header above.
void registerCombatComponents() {
  auto& registry = engine::ComponentRegistry::instance();
  registry.add<RandomDamage>("RandomDamage");
  registry.add<AdjacentRandomDamage>("AdjacentRandomDamage");
  registry.add<MultipleRandomDamage>("MultipleRandomDamage");
  registry.add<RandomProtection>("RandomProtection");
  registry.add<ReflectProjectile>("ReflectProjectile");
  registry.add<Bump>("Bump");
  registry.add<Disarm>("Disarm");
}

}  // namespace effects
