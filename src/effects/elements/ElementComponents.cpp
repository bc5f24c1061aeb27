/*
 * Fills the shared component registry with the element, fire and surface components, one add call
 * per type. Nothing in these lines registers itself: the names exist once
 * registerElementComponents has run, so it has to run before anything looks one of them up.
 */
#include "effects/elements/ElementComponents.h"

#include "effects/elements/BreakableElement.h"
#include "effects/elements/Crush.h"
#include "effects/elements/CreateAdjacentElement.h"
#include "effects/elements/CreateElement.h"
#include "effects/elements/CrushableElement.h"
#include "effects/elements/Cut.h"
#include "effects/elements/CuttableElement.h"
#include "effects/elements/DestroyAdjacentElements.h"
#include "effects/elements/DestroyableElement.h"
#include "effects/elements/InflammableElement.h"
#include "effects/elements/LockedElement.h"
#include "effects/elements/Mow.h"
#include "effects/elements/MowableElement.h"
#include "effects/elements/Unlock.h"
#include "effects/fire/Ignite.h"
#include "effects/fire/IgniteAdjacentElements.h"
#include "effects/fire/IgniteInteraction.h"
#include "effects/surfaces/CleanSurface.h"
#include "effects/surfaces/Depositable.h"
#include "effects/surfaces/RandomSurfaceModifier.h"
#include "effects/surfaces/Surface.h"
#include "effects/surfaces/SurfaceModifier.h"
#include "engine/objects/ComponentRegistry.h"

namespace effects {

void registerElementComponents() {
  auto& registry = engine::ComponentRegistry::instance();
  // The string is the key and is independent of the C++ type. Renaming a class leaves its key as
  // it was, while editing the string changes the name the component is found under. A further
  // component of these groups needs its header included above as well as its own line here.
  registry.add<BreakableElement>("BreakableElement");
  registry.add<CrushableElement>("CrushableElement");
  registry.add<CuttableElement>("CuttableElement");
  registry.add<MowableElement>("MowableElement");
  registry.add<InflammableElement>("InflammableElement");
  registry.add<LockedElement>("LockedElement");
  registry.add<DestroyableElement>("DestroyableElement");
  registry.add<Crush>("Crush");
  registry.add<Cut>("Cut");
  registry.add<Mow>("Mow");
  registry.add<Unlock>("Unlock");
  registry.add<Ignite>("Ignite");
  registry.add<IgniteInteraction>("IgniteInteraction");
  registry.add<IgniteAdjacentElements>("IgniteAdjacentElements");
  // From here on come components that act on neighbouring squares or create elements, followed by
  // the surface group.
  registry.add<DestroyAdjacentElements>("DestroyAdjacentElements");
  registry.add<CreateAdjacentElement>("CreateAdjacentElement");
  registry.add<CreateElement>("CreateElement");
  registry.add<RandomSurfaceModifier>("RandomSurfaceModifier");
  registry.add<SurfaceModifier>("SurfaceModifier");
  registry.add<CleanSurface>("CleanSurface");
  registry.add<Surface>("Surface");
  registry.add<Depositable>("Depositable");
}

}  // namespace effects
