#pragma once
#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/ObjectRef.h"
#include "engine/platform/AdsService.h"
#include "engine/time/Routine.h"

namespace interface {

class ReviveMenu;

// The revive screen's video button: enabled while its placement is ready; pressed, it shows
// the video and takes the diamonds button away for the rest of the offer.
class ReviveRewardedAdButton : public engine::Component {
 public:
  engine::ObjectRef reviveMenu, diamondsButton, button;
  std::string placementId = "revivead";

  void Press();
  // An update only gives the button the placement's readiness.
  bool isAtRest() const override;

  static void describeFields(engine::Fields<ReviveRewardedAdButton>& f) {
    f.add("reviveMenu", &ReviveRewardedAdButton::reviveMenu)
        .add("diamondsButton", &ReviveRewardedAdButton::diamondsButton)
        .add("button", &ReviveRewardedAdButton::button)
        .add("placementId", &ReviveRewardedAdButton::placementId);
  }

 protected:
  void start() override;
  void update() override;

 private:
  static void HandleShowResult(engine::Handle<ReviveRewardedAdButton> self, engine::Handle<ReviveMenu> menu,
                               engine::ShowResult result);
  static engine::Routine Reward(engine::Handle<ReviveRewardedAdButton> self, engine::Handle<ReviveMenu> menu);
  void SetEnabled(const engine::ObjectRef& target, bool enabled);
};

}  // namespace interface
