/*
 * Adapts the top bar and the powers bar to tall screens. awake remembers the placed values before
 * Layout changes them, and a change of screen size writes those values back before laying out
 * again. Layout picks a band from the aspect ratio, and LayoutTall applies that band's numbers and
 * placeholder.
 */
#include "interface/hud/AspectRatioManager.h"

#include "engine/drawing/Camera.h"
#include "engine/objects/Object.h"
#include "engine/ui/RectTransform.h"
#include "interface/WidgetRefs.h"

namespace interface {

namespace {

using engine::ui::RectTransform;

// The main camera's aspect comes first, then screen width over height. A height of 0 gives 1,
// avoiding a division by zero.
float ScreenAspect() {
  if (engine::Camera* camera = engine::Camera::main()) return camera->aspect();
  const int height = engine::Camera::screenHeight();
  return height > 0 ? static_cast<float>(engine::Camera::screenWidth()) / static_cast<float>(height) : 1.0f;
}

}  // namespace

void AspectRatioManager::awake() {
  instance = this;
  // Has to come before Layout, or the tall values would be remembered as the placed ones.
  Remember();
  Layout();
  resized_ = {engine::Camera::OnScreenSizeChange, [this] {
                Restore();
                Layout();
              }};
}

void AspectRatioManager::onDestroy() {
  // A newer manager may already hold instance; it must not be cleared then.
  if (instance == this) instance = nullptr;
}

void AspectRatioManager::Remember() {
  if (engine::Object* wood = topWood.get()) authored_.topWoodPosition = wood->worldPosition();
  if (engine::Object* zone = topBarNoClickZone.get()) authored_.noClickZonePosition = zone->localPosition;
  if (auto* bar = componentOf<RectTransform>(topBar)) authored_.topBarMargin = bar->offsetMax();
  if (engine::Object* bar = powers.get()) authored_.powersScale = bar->localScale;
  if (auto* bar = componentOf<RectTransform>(powers)) {
    authored_.powersPosition = bar->anchoredPosition;
    authored_.powersMarginMin = bar->offsetMin();
    authored_.powersMarginMax = bar->offsetMax();
  }
}

void AspectRatioManager::Restore() {
  if (engine::Object* wood = topWood.get()) wood->setWorldPosition(authored_.topWoodPosition);
  if (engine::Object* zone = topBarNoClickZone.get()) zone->localPosition = authored_.noClickZonePosition;
  if (auto* bar = componentOf<RectTransform>(topBar)) bar->setOffsetMax(authored_.topBarMargin);
  if (engine::Object* bar = powers.get()) bar->localScale = authored_.powersScale;
  if (auto* bar = componentOf<RectTransform>(powers)) {
    bar->anchoredPosition = authored_.powersPosition;
    bar->setOffsetMin(authored_.powersMarginMin);
    bar->setOffsetMax(authored_.powersMarginMax);
  }
}

// The bar comes down whole, keeping its height: its contents hang from its upper edge.
void AspectRatioManager::LowerTopBar(RectTransform& bar, engine::Vec2 topMargin) {
  // Example: with the upper edge at 0, the lower at -100 and a margin of -40, down is -40, so the
  // edges become -40 and -140 and the height stays 100. The shift must be taken before the upper
  // edge moves.
  const engine::Vec2 down = topMargin - bar.offsetMax();
  bar.setOffsetMin(bar.offsetMin() + down);
  bar.setOffsetMax(topMargin);
}

void AspectRatioManager::Layout() {
  aspect = ScreenAspect();
  switch (engine::ui::aspectBandOf(aspect)) {
    case engine::ui::AspectBand::Tall19By9: LayoutTall(9.37f, {0, -40}, powersPosition19_9); break;
    case engine::ui::AspectBand::Tall18By9: LayoutTall(9.76f, {0, -15}, powersPosition18_9); break;
    // Nothing to adjust: the tall values apply to the other two bands only.
    case engine::ui::AspectBand::Standard: break;
  }
}

void AspectRatioManager::LayoutTall(float woodHeight, engine::Vec2 topMargin, const engine::ObjectRef& placeholder) {
  if (engine::Object* wood = topWood.get()) {
    const engine::Vec3 at = wood->worldPosition();
    // Only the height changes, in world space; x and z stay.
    wood->setWorldPosition({at.x, woodHeight, at.z});
  }
  if (auto* bar = componentOf<RectTransform>(topBar)) LowerTopBar(*bar, topMargin);
  if (engine::Object* zone = topBarNoClickZone.get()) zone->localPosition.y = kNoClickZoneHeight;
  if (engine::Object* bar = powers.get())
    bar->localScale = {kTallPowersScale, kTallPowersScale, bar->localScale.z};
  auto* bar = componentOf<RectTransform>(powers);
  auto* place = componentOf<RectTransform>(placeholder);
  // Without a placeholder the powers bar keeps its position and margins, though the scale above is
  // already applied.
  if (!bar || !place) return;
  bar->anchoredPosition = place->anchoredPosition;
  bar->setOffsetMin(place->offsetMin());
  bar->setOffsetMax(place->offsetMax());
}

}  // namespace interface
