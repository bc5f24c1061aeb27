/*
 * Declares a button component that offers a video and pays diamonds for it. A screen hands over
 * its bonus through SetValue, and the static Reward takes copies of what it needs, so it can
 * finish after the button is gone.
 */
#pragma once
#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/ObjectRef.h"
#include "engine/platform/AdsService.h"
#include "engine/sound/SoundLibrary.h"
#include "engine/time/Routine.h"

namespace interface {

class IVideoWatchedListener;

// The end-of-run screens' video button: one attempt per screen, a bonus of diamonds when the
// video is watched to its end.
class EndGameRewardedAdButton : public engine::Component {
 public:
  // When button is unset, start points it at this component's own object.
  engine::ObjectRef text, videoWatchedParticles, backgroundImage, button;
  engine::ClipRef sound;
  std::string placementId = "endgamediamonds";

  // Call it before the button can be pressed; until then the value is 0 and no screen is told.
  void SetValue(IVideoWatchedListener* screen, int value);
  void Press();
  const std::string& Label() const { return label_; }

  static void describeFields(engine::Fields<EndGameRewardedAdButton>& f) {
    f.add("text", &EndGameRewardedAdButton::text)
        .add("videoWatchedParticles", &EndGameRewardedAdButton::videoWatchedParticles)
        .add("backgroundImage", &EndGameRewardedAdButton::backgroundImage)
        .add("button", &EndGameRewardedAdButton::button)
        .add("sound", &EndGameRewardedAdButton::sound)
        .add("placementId", &EndGameRewardedAdButton::placementId);
  }

 protected:
  void start() override;
  void update() override;

 private:
  static engine::Routine Reward(engine::Handle<EndGameRewardedAdButton> self, IVideoWatchedListener* screen,
                                engine::Handle<engine::Component> screenAlive, int value, engine::ClipPtr clip);
  void SetLabel(const std::string& label);

  // A raw pointer, followed only while endGameMenuAlive_ still holds.
  IVideoWatchedListener* endGameMenu_ = nullptr;
  engine::Handle<engine::Component> endGameMenuAlive_;
  int value_ = 0;
  // Never set back to false, so another attempt takes a new component.
  bool pressed_ = false;
  // The last text set, kept so that Reward can add to it.
  std::string label_;
};

}  // namespace interface
