/*
 * Ties each component class to a name in the shared ComponentRegistry. The classes do not register
 * themselves in their own files: adding one to this group takes its include above and an entry in
 * the function below.
 */
#include "interface/visuals/VisualComponents.h"

#include "engine/objects/ComponentRegistry.h"
#include "interface/visuals/BlinkingStars.h"
#include "interface/visuals/Cloud.h"
#include "interface/visuals/CurrentTurnArrow.h"
#include "interface/visuals/Dragon.h"
#include "interface/visuals/ImageVariations.h"
#include "interface/visuals/LineProjectile.h"
#include "interface/visuals/RemoveSoundWhenHeroIsAway.h"
#include "interface/visuals/RotateY.h"
#include "interface/visuals/ScreenShotEditor.h"
#include "interface/visuals/SetPositionWhenElementIsBelow.h"
#include "interface/visuals/SetScaleOnTop.h"
#include "interface/visuals/TopLayerOnNewLevel.h"
#include "interface/visuals/TransformOnNewLevel.h"

namespace interface {

void registerVisualComponents() {
  auto& registry = engine::ComponentRegistry::instance();
  // The names are plain strings, not derived from the classes, so renaming a class leaves its
  // registered name unchanged.
  registry.add<BlinkingStars>("BlinkingStars");
  registry.add<Cloud>("Cloud");
  registry.add<CurrentTurnArrow>("CurrentTurnArrow");
  registry.add<Dragon>("Dragon");
  registry.add<ImageVariations>("ImageVariations");
  registry.add<LineProjectile>("LineProjectile");
  registry.add<RemoveSoundWhenHeroIsAway>("RemoveSoundWhenHeroIsAway");
  registry.add<RotateY>("RotateY");
  // This class has no fields or behaviour of its own; the entry just makes its name known to the
  // registry.
  registry.add<ScreenShotEditor>("ScreenShotEditor");
  // NewLevelListener, the base of this class and the three after it, has no entry: its OnNewLevel
  // is pure virtual, so it cannot be created itself.
  registry.add<SetPositionWhenElementIsBelow>("SetPositionWhenElementIsBelow");
  registry.add<SetScaleOnTop>("SetScaleOnTop");
  registry.add<TopLayerOnNewLevel>("TopLayerOnNewLevel");
  registry.add<TransformOnNewLevel>("TransformOnNewLevel");
}

}  // namespace interface
