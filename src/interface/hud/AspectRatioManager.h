#pragma once
#include "engine/base/Vector.h"
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/ObjectRef.h"
#include "engine/objects/Signal.h"
#include "engine/ui/AspectBand.h"

namespace engine::ui {
class RectTransform;
}

namespace interface {

// Fits the heads-up display to tall screens: at most 0.48 wide for 1 high (19:9) and at most
// 0.5 (18:9) the top bar comes down out of the notch and the action bar, slightly smaller,
// takes the place of the placeholder authored for that shape. A resized window lays it out again.
class AspectRatioManager : public engine::Component {
 public:
  static inline AspectRatioManager* instance = nullptr;
  static constexpr float kTallPowersScale = 0.97f;
  static constexpr float kNoClickZoneHeight = -5.6f;

  engine::ObjectRef topWood, topBar, topBarNoClickZone, powers;
  engine::ObjectRef powersPosition18_9, powersPosition19_9;

  // The screen's width over its height when the manager was made (1 before).
  static float Aspect() { return instance ? instance->aspect : 1.0f; }

  static void describeFields(engine::Fields<AspectRatioManager>& f) {
    f.add("topWood", &AspectRatioManager::topWood)
        .add("topBar", &AspectRatioManager::topBar)
        .add("topBarNoClickZone", &AspectRatioManager::topBarNoClickZone)
        .add("powers", &AspectRatioManager::powers)
        .add("powersPosition18_9", &AspectRatioManager::powersPosition18_9)
        .add("powersPosition19_9", &AspectRatioManager::powersPosition19_9);
  }

 protected:
  void awake() override;
  void onDestroy() override;

 private:
  // What the layout changes, as authored.
  struct Authored {
    engine::Vec3 topWoodPosition, noClickZonePosition, powersScale;
    engine::Vec2 topBarMargin, powersPosition, powersMarginMin, powersMarginMax;
  };
  void Remember();
  void Restore();
  void Layout();
  void LayoutTall(float woodHeight, engine::Vec2 topMargin, const engine::ObjectRef& placeholder);
  static void LowerTopBar(engine::ui::RectTransform& bar, engine::Vec2 topMargin);

  float aspect = 1;
  Authored authored_;
  engine::ScopedConnection<> resized_;
};

}  // namespace interface
