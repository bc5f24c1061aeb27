/*
 * Registers the progress effects under string names, which is how ComponentRegistry lookups such
 * as AddComponent's find a class; registration must therefore come before such a lookup, and a
 * changed string breaks content that uses the old name.
 */
#include "effects/progress/ProgressComponents.h"

#include "effects/progress/AddDiscoveryPoints.h"
#include "effects/progress/FinishGame.h"
#include "effects/progress/IncrementHeroAchievement.h"
#include "effects/progress/UnlockHeroAchievement.h"
#include "engine/objects/ComponentRegistry.h"

namespace effects {

void registerProgressComponents() {
  auto& registry = engine::ComponentRegistry::instance();
  registry.add<FinishGame>("FinishGame");
  registry.add<AddDiscoveryPoints>("AddDiscoveryPoints");
  registry.add<IncrementHeroAchievement>("IncrementHeroAchievement");
  registry.add<UnlockHeroAchievement>("UnlockHeroAchievement");
}

}  // namespace effects
