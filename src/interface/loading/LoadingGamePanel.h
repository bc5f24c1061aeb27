#pragma once
#include <string>

#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/ObjectRef.h"
#include "engine/objects/Signal.h"
#include "engine/sound/SoundLibrary.h"
#include "engine/time/Routine.h"

namespace interface {

// The panel shown while the home screen opens another scene: it pops in, loads the scene
// with the switch held back, feeds its bar, and lets the scene in once its window closed.
// `progressBar` is an object with a ProgressBar, or else an Image filled from the left.
class LoadingGamePanel : public engine::Component {
 public:
  static constexpr float kPopInDelay = 0.1f;
  static constexpr float kPopInSeconds = 0.5f;
  static constexpr float kCloseSeconds = 0.4f;
  static constexpr float kCloseAbovePercent = 97;
  static constexpr float kDarkenSeconds = 0.2f;

  engine::ObjectRef popup;
  engine::ClipRef popupSound;
  engine::ObjectRef progressBar;
  std::string loadSceneId = "Game";

  // Raised just before the run's scene is let in.
  static inline engine::Signal<> OnGameSceneLoaded;

  void LoadSceneId(const std::string& sceneId) { loadSceneId = sceneId; }
  void LoadGame();
  void LoadScene();
  float Progress() const;
  bool IsClosing() const { return closing_; }

  static void describeFields(engine::Fields<LoadingGamePanel>& f) {
    f.add("popup", &LoadingGamePanel::popup)
        .add("popupSound", &LoadingGamePanel::popupSound)
        .add("progressBar", &LoadingGamePanel::progressBar)
        .add("loadSceneId", &LoadingGamePanel::loadSceneId);
  }

 protected:
  void onEnable() override;
  void onDisable() override;
  void start() override;

 private:
  void OnLoadProgress(float percent);
  void Close();
  engine::Routine PopIn();
  engine::Routine HandOver();

  engine::ConnectionId progressConnection_ = 0;
  bool subscribed_ = false;
  bool closing_ = false;
};

}  // namespace interface
