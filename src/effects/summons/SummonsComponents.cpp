/*
 * Ties three effect classes to the string names the component registry knows them by, so it must
 * run before anything asks the registry for one of those names.
 */
#include "effects/summons/SummonsComponents.h"

#include "effects/summons/RandomTeleportation.h"
#include "effects/summons/SummonCharacter.h"
#include "effects/summons/ThrowAndCreateObject.h"
#include "engine/objects/ComponentRegistry.h"

namespace effects {

void registerSummonsComponents() {
  auto& registry = engine::ComponentRegistry::instance();
  registry.add<SummonCharacter>("SummonCharacter");
  registry.add<ThrowAndCreateObject>("ThrowAndCreateObject");
  registry.add<RandomTeleportation>("RandomTeleportation");
}

}  // namespace effects
