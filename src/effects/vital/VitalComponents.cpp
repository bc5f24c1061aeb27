/*
 * Registers the effects on health, mana and action points with the engine's component registry,
 * each under a text name.
 */
#include "effects/vital/VitalComponents.h"

#include "effects/vital/IncreaseHealthMax.h"
#include "effects/vital/IncreaseHealthMaxAndRestoreHealth.h"
#include "effects/vital/IncreaseManaMaxValue.h"
#include "effects/vital/LoseActionPoints.h"
#include "effects/vital/LoseHealthPoints.h"
#include "effects/vital/RemoveActionPoints.h"
#include "effects/vital/RestoreActionPoints.h"
#include "effects/vital/RestoreHealth.h"
#include "effects/vital/RestoreHealthPoints.h"
#include "effects/vital/RestoreMana.h"
#include "effects/vital/RestoreManaPoints.h"
#include "effects/vital/Resurrect.h"
#include "engine/objects/ComponentRegistry.h"

namespace effects {

// The registry knows these names from here only once this has run. A new vital effect needs its
// include above and a line below.
void registerVitalComponents() {
  auto& registry = engine::ComponentRegistry::instance();
  // The text is a key of its own that the compiler does not compare with the class. Renaming a
  // class leaves the key as it is, while changing the key breaks lookups by the old name.
  registry.add<RestoreHealth>("RestoreHealth");
  registry.add<RestoreHealthPoints>("RestoreHealthPoints");
  registry.add<RestoreMana>("RestoreMana");
  registry.add<RestoreManaPoints>("RestoreManaPoints");
  registry.add<IncreaseHealthMax>("IncreaseHealthMax");
  registry.add<IncreaseHealthMaxAndRestoreHealth>("IncreaseHealthMaxAndRestoreHealth");
  registry.add<IncreaseManaMaxValue>("IncreaseManaMaxValue");
  registry.add<RestoreActionPoints>("RestoreActionPoints");
  registry.add<RemoveActionPoints>("RemoveActionPoints");
  registry.add<LoseActionPoints>("LoseActionPoints");
  registry.add<LoseHealthPoints>("LoseHealthPoints");
  registry.add<Resurrect>("Resurrect");
}

}  // namespace effects
