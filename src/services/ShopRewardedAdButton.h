#pragma once
#include <cstdint>
#include <string>

#include "engine/AdsService.h"
#include "engine/Component.h"
#include "engine/ComponentRegistry.h"
#include "engine/ObjectRef.h"
#include "engine/Routine.h"
#include "engine/SoundLibrary.h"

namespace services {

// The free-diamonds button: a rewarded video at most every 10 minutes, counted from the start
// of the last one. Until the interface toolkit draws it, its look is the state below: the
// label's text, whether it can be pressed and whether the icons show their available sprites.
class ShopRewardedAdButton : public engine::Component {
 public:
  static constexpr int SHOP_REWARDED_AD_TIME = 10;  // minutes

  int diamondsEarned = 20;
  engine::ObjectRef videoWatchedParticles;
  engine::ClipRef sound;
  engine::ObjectRef watchAdText;
  engine::ObjectRef backgroundImage;
  std::string placementId = "shopdiamonds";
  std::int64_t lastAdTicks = 0;
  float timeSinceLastCalled = 0;
  float delay = 0.15f;

  static void describeFields(engine::Fields<ShopRewardedAdButton>& f) {
    f.add("diamondsEarned", &ShopRewardedAdButton::diamondsEarned)
        .add("videoWatchedParticles", &ShopRewardedAdButton::videoWatchedParticles)
        .add("sound", &ShopRewardedAdButton::sound)
        .add("watchAdText", &ShopRewardedAdButton::watchAdText)
        .add("backgroundImage", &ShopRewardedAdButton::backgroundImage)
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
  void HandleShowResult(engine::ShowResult result);
  static engine::Routine Reward(engine::Handle<ShopRewardedAdButton> button, int diamonds, engine::ClipPtr sound);

  std::string text_;
  bool interactable_ = false;
  bool iconsAvailable_ = false;
};

}  // namespace services
