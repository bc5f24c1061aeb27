/*
 * Runs the shop button that pays diamonds for a watched video, with a wait between videos. A
 * repeated check decides whether the button can be pressed and shows either the offer or the time
 * left. A press locks the button, saves the time and opens the ad; a finished ad starts the reward
 * on RewardHost, which does not depend on the button. The saved time of the last ad keeps the wait
 * going across scenes and launches.
 */
#include "services/ShopRewardedAdButton.h"

#include <algorithm>
#include <cstdio>

#include "engine/time/LocalClock.h"
#include "engine/base/Log.h"
#include "engine/objects/Runtime.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/drawing/TextRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/AnalyticsHelper.h"
#include "services/RewardHost.h"
#include "services/SoundManager.h"
#include "services/VideoResult.h"
#include "services/save/SaveHelper.h"

namespace services {

namespace {

constexpr std::int64_t kWaitTicks = ShopRewardedAdButton::SHOP_REWARDED_AD_TIME * engine::LocalClock::kTicksPerMinute;

// "{0:D2}:{1:D2}": minutes and seconds of the time left, fractions dropped.
std::string countdown(std::int64_t ticksLeft) {
  // Whole-number division: 90.7 seconds left show as "01:30", and the last fraction of a second as
  // "00:00" while the button is still locked.
  const std::int64_t seconds = ticksLeft / engine::LocalClock::kTicksPerSecond;
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d", int(seconds / 60), int(seconds % 60));
  return text;
}

void show(engine::ObjectRef& ref, bool visible) {
  if (ref) ref.get()->setActive(visible);
}

engine::ui::Button* buttonOf(engine::ObjectRef& ref) {
  return ref ? ref.get()->getComponent<engine::ui::Button>() : nullptr;
}

engine::SpriteRenderer* spriteOf(engine::ObjectRef& ref) {
  return ref ? ref.get()->getComponent<engine::SpriteRenderer>() : nullptr;
}

}  // namespace

void ShopRewardedAdButton::awake() {
  lastAdTicks = SaveHelper::ShopAdLastDatetimeTicks();
  // The icons set up for the available state are remembered before the first check, because
  // SetPressable(false) overwrites them with the alternative ones.
  if (auto* sprite = spriteOf(icon)) availableIcon = sprite->sprite;
  if (auto* sprite = spriteOf(bubbleIcon)) availableBubbleIcon = sprite->sprite;
  if (auto* pressed = buttonOf(button)) pressed->AddListener([this] { ShowAd(); });
  // Checked at once, so the button is never pressable before its first check.
  CheckAd();
}

void ShopRewardedAdButton::update() {
  timeSinceLastCalled += engine::Time::deltaTime();
  // Connection, ad and clock are checked once per delay rather than every frame, so the countdown
  // moves at that pace too.
  if (timeSinceLastCalled > delay) {
    CheckAd();
    timeSinceLastCalled = 0;
  }
}

void ShopRewardedAdButton::CheckAd() {
  bool pressable = false;
  // Offline or without a ready ad the button is locked and the label keeps its last text.
  if (engine::Reachability::internetReachable() && engine::AdsService::current().isReady(placementId)) {
    const std::int64_t now = engine::LocalClock::nowTicks();
    if (now < lastAdTicks) {
      // The clock was moved back: the wait counts from now, so it never exceeds 10 minutes.
      lastAdTicks = now;
      SaveHelper::SetShopAdLastDatetimeTicks(now);
    }
    const std::int64_t elapsed = now - lastAdTicks;
    // After 4 of the 10 minutes the label reads "06:00"; at exactly 10 minutes the button opens.
    if (elapsed >= kWaitTicks) {
      SetText("FREE!");
      pressable = true;
    } else {
      SetText(countdown(kWaitTicks - elapsed));
    }
  }
  SetPressable(pressable);
}

void ShopRewardedAdButton::SetPressable(bool pressable) {
  // Kept apart from the Button component, so ShowAd can refuse a press even when no such component
  // is there.
  interactable_ = pressable;
  if (auto* pressed = buttonOf(button)) pressed->interactable = pressable;
  show(watchAdText, pressable);
  show(backgroundImage, pressable);
  iconsAvailable_ = pressable;
  if (auto* sprite = spriteOf(icon)) sprite->sprite = pressable ? availableIcon : alternativeIcon;
  if (auto* sprite = spriteOf(bubbleIcon)) sprite->sprite = pressable ? availableBubbleIcon : alternativeBubbleIcon;
}

void ShopRewardedAdButton::SetText(const std::string& label) {
  text_ = label;
  // The label may be drawn by either kind of text component; whichever is present gets the text.
  if (auto* renderer = text ? text.get()->getComponent<engine::TextRenderer>() : nullptr) renderer->text = label;
  if (auto* widget = text ? text.get()->getComponent<engine::ui::Text>() : nullptr) widget->text = label;
}

void ShopRewardedAdButton::ShowAd() {
  if (!interactable_) return;
  // Locked before the ad opens, so a second press cannot request another. The wait also starts
  // here, at the press, and is saved before the result is known.
  SetPressable(false);
  lastAdTicks = engine::LocalClock::nowTicks();
  SaveHelper::SetShopAdLastDatetimeTicks(lastAdTicks);
  // The answer may come after the button is gone: what it grants is taken now.
  engine::Handle<ShopRewardedAdButton> self(this);
  // Amount and clip are copied into the callback, which must not read them from a button that may
  // be gone.
  engine::AdsService::current().show(placementId, [self, diamonds = diamondsEarned, clip = sound.clip](
                                                      engine::ShowResult result) {
    HandleShowResult(self, result, diamonds, clip);
  });
}

void ShopRewardedAdButton::HandleShowResult(engine::Handle<ShopRewardedAdButton> self, engine::ShowResult result,
                                            int diamonds, engine::ClipPtr clip) {
  LogVideoResult(result);
  if (result == engine::ShowResult::Finished) {
    RewardHost::Run(Reward(self, diamonds, clip));
    AnalyticsHelper::SendEvent("ShopRewardedAdViewed");
  }
  // Whatever the result, a button that still exists stays locked until a later CheckAd opens it.
  if (self) self->SetPressable(false);
}

// Parameters are taken by value because the coroutine goes on after its caller has returned;
// references could dangle after the wait.
engine::Routine ShopRewardedAdButton::Reward(engine::Handle<ShopRewardedAdButton> button, int diamonds,
                                             engine::ClipPtr sound) {
  co_await engine::WaitSeconds{kVideoRewardDelaySeconds};
  // Tested after the wait, as the button may vanish during it. Particles and sound are optional;
  // the diamonds below are granted either way.
  if (button) show(button->videoWatchedParticles, true);
  if (SoundManager::instance && sound) SoundManager::instance->PlaySingle(sound);
  SaveHelper::AddDiamonds(diamonds);
  SaveHelper::ClearGamesWithoutAds();
}

}  // namespace services
