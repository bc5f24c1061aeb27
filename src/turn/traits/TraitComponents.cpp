/*
 * Enters the trait classes in the component registry, each under a string name.
 */
#include "turn/traits/TraitComponents.h"

#include "engine/objects/ComponentRegistry.h"
#include "turn/traits/CanRunAway.h"
#include "turn/traits/DamageSourcesMemorizer.h"
#include "turn/traits/Enormous.h"
#include "turn/traits/Fearful.h"
#include "turn/traits/Guard.h"
#include "turn/traits/InjuredWhenElementDestroyed.h"
#include "turn/traits/Pilgrim.h"
#include "turn/traits/WoodCutterWhenLostInCuttables.h"

namespace turn {

void registerTraitComponents() {
  // The names are plain strings, not derived from the classes: renaming a class leaves its key as
  // it was, while changing a string changes the name the component is registered under. A further
  // trait needs its own include and its own line here.
  auto& registry = engine::ComponentRegistry::instance();
  registry.add<Fearful>("Fearful");
  registry.add<CanRunAway>("CanRunAway");
  registry.add<Pilgrim>("Pilgrim");
  registry.add<Guard>("Guard");
  registry.add<DamageSourcesMemorizer>("DamageSourcesMemorizer");
  registry.add<InjuredWhenElementDestroyed>("InjuredWhenElementDestroyed");
  registry.add<Enormous>("Enormous");
  registry.add<WoodCutterWhenLostInCuttables>("WoodCutterWhenLostInCuttables");
}

}  // namespace turn
