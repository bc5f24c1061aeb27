#pragma once
#include <string>

#include "engine/objects/ObjectRef.h"
#include "engine/objects/Signal.h"
#include "engine/sound/SoundLibrary.h"
#include "interface/Menu.h"
#include "world/core/EntitySimpleStruct.h"

namespace interface {

// The offer of a second life to a dying hero, for diamonds or for a watched video; refusing
// lets him die. One offer grants at most one revive: the first payment, finished video or
// refusal settles it. The back key does nothing here.
class ReviveMenu : public Menu<ReviveMenu> {
 public:
  static constexpr const char* kTypeName = "ReviveMenu";
  static constexpr int REVIVE_COST = 20;

  // Raised when the hero is brought back.
  static inline engine::Signal<> OnRevive;

  engine::ObjectRef diamondsButton, refuseButton;
  engine::ClipRef closeSound;
  std::string reviveAnimation;  // the animation id played on the hero
  world::EntitySimpleStruct entitySimpleStruct;

  static void Show(const world::EntitySimpleStruct& killer);
  static void Hide() { Close(); }
  void DiamondsClicked();
  void CloseClicked();
  // A video was asked for: the diamonds are withdrawn for the rest of the offer.
  void WithdrawDiamonds();
  // A finished video claims the offer; false when it was already settled.
  bool ClaimByVideo();
  // The reward of a claimed video.
  void VideoWatched();
  bool Settled() const { return settled_; }
  void OnBackPressed() override {}

  static void describeFields(engine::Fields<ReviveMenu>& f) {
    describeMenuFields(f);
    f.add("diamondsButton", &ReviveMenu::diamondsButton)
        .add("refuseButton", &ReviveMenu::refuseButton)
        .add("closeSound", &ReviveMenu::closeSound)
        .add("reviveAnimation", &ReviveMenu::reviveAnimation);
  }

 protected:
  void awake() override;

 private:
  void SetDiamondsButtonEnabled(bool enabled);
  void Revive();
  void SendEvent(const std::string& eventId, const std::string& type) const;

  bool settled_ = false;
  bool diamondsOffered_ = true;
};

}  // namespace interface
