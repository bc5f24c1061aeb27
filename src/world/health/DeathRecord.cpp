/*
 * Names and pictures whoever dealt a killing blow. An existing killer wins over the special types,
 * so a "Storm" blow with a killer shows that killer.
 */
#include "world/health/DeathRecord.h"

#include <algorithm>

#include "world/core/Entity.h"
#include "world/health/HealthHooks.h"

namespace world {

DeathRecord::DeathRecord(Entity* killer, const std::vector<std::string>& specialIds) {
  entity = killer;
  auto has = [&specialIds](const char* id) {
    return std::find(specialIds.begin(), specialIds.end(), id) != specialIds.end();
  };
  if (killer) {
    entityId = killer->Id();
    auto& spriteOf = HealthHooks::instance().spriteOf;
    image = spriteOf ? spriteOf(*killer->object()) : "";
  } else if (has("Storm")) {
    entityId = "Storm";
    image = "StormIcon";
  } else if (has("Poison")) {
    entityId = "Poison";
    image = "PoisonState";
  } else {
    // The picture stays "", and the entity handle stays none.
    entityId = "???";
  }
}

}  // namespace world
