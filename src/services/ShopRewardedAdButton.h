#pragma once
#include <cstdint>
#include <string>

#include "engine/platform/AdsService.h"
#include "engine/objects/Component.h"
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/ObjectRef.h"
#include "engine/time/Routine.h"
#include "engine/sound/SoundLibrary.h"

namespace services {

// The free-diamonds button: a rewarded video at most every 10 minutes, counted from the start
// of the last one. The label is an object with a Text or a text renderer, the icons objects
// with a sprite renderer, `button` an object with a Button whose click is ShowAd.
class ShopRewardedAdButton : public engine::Component {
 public:
  static constexpr int SHOP_REWARDED_AD_TIME = 10;  // minutes

  int diamondsEarned = 20;
  engine::ObjectRef videoWatchedParticles;
  engine::ClipRef sound;
  engine::ObjectRef text;
  engine::ObjectRef backgroundImage;
  engine::ObjectRef icon;
  std::string alternativeIcon;  // sprite ids shown while unavailable
  engine::ObjectRef bubbleIcon;
  std::string alternativeBubbleIcon;
  engine::ObjectRef watchAdText;
  engine::ObjectRef button;
  std::string placementId = "shopdiamonds";
  std::int64_t lastAdTicks = 0;
  std::string availableIcon;  // the icons' authored sprites, taken when created
  std::string availableBubbleIcon;
  float timeSinceLastCalled = 0;
  float delay = 0.15f;

  static void describeFields(engine::Fields<ShopRewardedAdButton>& f) {
    f.add("diamondsEarned", &ShopRewardedAdButton::diamondsEarned)
        .add("videoWatchedParticles", &ShopRewardedAdButton::videoWatchedParticles)
        .add("sound", &ShopRewardedAdButton::sound)
        .add("text", &ShopRewardedAdButton::text)
        .add("backgroundImage", &ShopRewardedAdButton::backgroundImage)
        .add("icon", &ShopRewardedAdButton::icon)
        .add("alternativeIcon", &ShopRewardedAdButton::alternativeIcon)
        .add("bubbleIcon", &ShopRewardedAdButton::bubbleIcon)
        .add("alternativeBubbleIcon", &ShopRewardedAdButton::alternativeBubbleIcon)
        .add("watchAdText", &ShopRewardedAdButton::watchAdText)
        .add("button", &ShopRewardedAdButton::button)
        .add("placementId", &ShopRewardedAdButton::placementId);
  }

  // The click: saves the start of the video and shows it. A button that cannot be pressed
  // ignores it, and pressing locks it, so one video gives one reward.
  void ShowAd();
  void CheckAd();

  const std::string& Text() const { return text_; }
  bool Interactable() const { return interactable_; }
  bool IconsAvailable() const { return iconsAvailable_; }

 protected:
  void awake() override;
  void update() override;

 private:
  void SetPressable(bool pressable);
  void SetText(const std::string& label);
  static void HandleShowResult(engine::Handle<ShopRewardedAdButton> self, engine::ShowResult result, int diamonds,
                               engine::ClipPtr clip);
  static engine::Routine Reward(engine::Handle<ShopRewardedAdButton> button, int diamonds, engine::ClipPtr sound);

  std::string text_;
  bool interactable_ = false;
  bool iconsAvailable_ = false;
};

}  // namespace services
