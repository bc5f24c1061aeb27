/*
 * Runs the end-of-run video offer from button to payment. SetValue sets the amount and the screen
 * to tell, update keeps the button pressable only while a video is ready, and Press shows the
 * video. A finished video starts Reward on RewardHost instead of on this component, so the payment
 * doesn't depend on the button.
 */
#include "interface/endrun/EndGameRewardedAdButton.h"

#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "interface/IVideoWatchedListener.h"
#include "interface/WidgetRefs.h"
#include "services/RewardHost.h"
#include "services/SoundManager.h"
#include "services/VideoResult.h"
#include "services/save/SaveHelper.h"

namespace interface {

void EndGameRewardedAdButton::start() {
  if (!button) button.object = object();
  if (auto* own = componentOf<engine::ui::Button>(button)) own->AddListener([this] { Press(); });
}

void EndGameRewardedAdButton::update() {
  if (auto* own = componentOf<engine::ui::Button>(button))
    own->interactable = !pressed_ && engine::AdsService::current().isReady(placementId);
}

void EndGameRewardedAdButton::SetValue(IVideoWatchedListener* screen, int value) {
  endGameMenu_ = screen;
  // The interface is no component, so the cast finds the one behind it to watch. If there is none
  // the handle is empty, and Reward pays the diamonds itself.
  endGameMenuAlive_ = dynamic_cast<engine::Component*>(screen);
  value_ = value;
  SetLabel("<sprite index=0>+" + std::to_string(value));
}

void EndGameRewardedAdButton::SetLabel(const std::string& label) {
  label_ = label;
  if (auto* shown = componentOf<engine::ui::Text>(text)) shown->text = label;
}

void EndGameRewardedAdButton::Press() {
  // Readiness may have changed since the last update. Returning before pressed_ is set keeps the
  // attempt.
  if (pressed_ || !engine::AdsService::current().isReady(placementId)) return;
  pressed_ = true;  // one attempt per screen, whatever its result
  if (auto* own = componentOf<engine::ui::Button>(button)) {
    own->RemoveAllListeners();
    own->interactable = false;
  }
  engine::Handle<EndGameRewardedAdButton> self(this);
  auto answered = std::make_shared<bool>(false);
  // The callback works on copies, because the button may be gone when the video ends.
  engine::AdsService::current().show(
      placementId, [self, screen = endGameMenu_, alive = endGameMenuAlive_, value = value_, clip = sound.clip,
                    answered](engine::ShowResult result) {
        services::LogVideoResult(result);
        // Shared by all copies of the callback, the flag stops a second Finished from paying
        // again.
        if (result != engine::ShowResult::Finished || *answered) return;
        *answered = true;
        services::RewardHost::Run(Reward(self, screen, alive, value, clip));
      });
}

// The bonus is granted even when the screen went meanwhile.
engine::Routine EndGameRewardedAdButton::Reward(engine::Handle<EndGameRewardedAdButton> self,
                                                IVideoWatchedListener* screen, engine::Handle<engine::Component> alive,
                                                int value, engine::ClipPtr clip) {
  co_await engine::WaitSeconds{services::kVideoRewardDelaySeconds};
  // Tested after the wait, since the screen can go during it. Just one of the two branches pays.
  if (alive) screen->VideoWatched();
  else services::SaveHelper::AddDiamonds(value);
  if (self) {
    show(self->videoWatchedParticles, true);
    // For a value of 10, "+10" after the glyph becomes "+10!".
    self->SetLabel(self->label_ + "!");
    show(self->backgroundImage, false);
  }
  if (services::SoundManager::instance && clip) services::SoundManager::instance->PlaySingle(clip);
  services::SaveHelper::ClearGamesWithoutAds();
}

}  // namespace interface
