/*
 * Trades a finished video for a revive. Each update copies the placement's readiness to the
 * button; a press withdraws the diamonds and shows the video. The result comes back to
 * HandleShowResult, which claims the offer and starts Reward on the RewardHost, and Reward closes
 * the menu and revives after a delay. The button and the menu travel through these steps as
 * handles, tested before use, because either may be gone by then.
 */
#include "interface/endrun/ReviveRewardedAdButton.h"

#include "engine/ui/Button.h"
#include "interface/WidgetRefs.h"
#include "interface/endrun/ReviveMenu.h"
#include "services/RewardHost.h"
#include "services/VideoResult.h"
#include "services/save/SaveHelper.h"

namespace interface {

void ReviveRewardedAdButton::start() {
  // An unset reference means the button sits on this component's own object.
  if (!button) button.object = object();
  if (auto* own = componentOf<engine::ui::Button>(button)) own->AddListener([this] { Press(); });
}

void ReviveRewardedAdButton::update() {
  SetEnabled(button, engine::AdsService::current().isReady(placementId));
}

// True when update would change nothing, which includes having no button at all.
bool ReviveRewardedAdButton::isAtRest() const {
  auto* widget = componentOf<engine::ui::Button>(button);
  return !widget || widget->interactable == engine::AdsService::current().isReady(placementId);
}

void ReviveRewardedAdButton::SetEnabled(const engine::ObjectRef& target, bool enabled) {
  if (auto* widget = componentOf<engine::ui::Button>(target)) widget->interactable = enabled;
}

void ReviveRewardedAdButton::Press() {
  auto* own = componentOf<engine::ui::Button>(button);
  // Press is public, so a call that does not come from the button is held to the same condition.
  if (own && !own->interactable) return;
  SetEnabled(button, false);
  SetEnabled(diamondsButton, false);
  engine::Handle<ReviveMenu> menu(componentOf<ReviveMenu>(reviveMenu));
  if (menu) menu->WithdrawDiamonds();
  engine::Handle<ReviveRewardedAdButton> self(this);
  engine::AdsService::current().show(
      placementId, [self, menu](engine::ShowResult result) { HandleShowResult(self, menu, result); });
}

void ReviveRewardedAdButton::HandleShowResult(engine::Handle<ReviveRewardedAdButton> self,
                                              engine::Handle<ReviveMenu> menu, engine::ShowResult result) {
  services::LogVideoResult(result);
  // ClaimByVideo must stay last in this test: it settles the offer, and an unfinished video has to
  // leave it open for a refusal.
  if (result == engine::ShowResult::Finished && menu && menu->ClaimByVideo())
    services::RewardHost::Run(Reward(self, menu));
  if (self) self->SetEnabled(self->button, false);
}

// Static, with handles passed by value: the routine keeps its own copies across the wait and needs
// no living button.
engine::Routine ReviveRewardedAdButton::Reward(engine::Handle<ReviveRewardedAdButton> self,
                                               engine::Handle<ReviveMenu> menu) {
  co_await engine::WaitSeconds{services::kVideoRewardDelaySeconds};
  if (self)
    if (auto* own = componentOf<engine::ui::Button>(self->button)) own->RemoveAllListeners();
  // Close first, then revive, the same order as the diamonds path.
  if (menu) {
    ReviveMenu* screen = menu.get();
    ReviveMenu::Hide();
    screen->VideoWatched();
  }
  services::SaveHelper::ClearGamesWithoutAds();
}

}  // namespace interface
