/*
 * Fills the shared component registry with the interface components, each under a name equal to
 * its class name.
 */
#include "engine/ui/UiComponents.h"

#include "engine/objects/ComponentRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/NoClickZone.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine::ui {

void registerUiComponents() {
  // The names are plain strings, not derived from the types, so renaming a class leaves its
  // registered name unchanged. Each class is a template argument of add, so its header has to be
  // included above.
  auto& registry = ComponentRegistry::instance();
  registry.add<Canvas>("Canvas");
  registry.add<RectTransform>("RectTransform");
  registry.add<Image>("Image");
  registry.add<Text>("Text");
  registry.add<Button>("Button");
  registry.add<Toggle>("Toggle");
  registry.add<HorizontalLayoutGroup>("HorizontalLayoutGroup");
  registry.add<VerticalLayoutGroup>("VerticalLayoutGroup");
  registry.add<GridLayoutGroup>("GridLayoutGroup");
  registry.add<ScrollRect>("ScrollRect");
  registry.add<EventSystem>("EventSystem");
  registry.add<NoClickZone>("NoClickZone");
}

}  // namespace engine::ui
