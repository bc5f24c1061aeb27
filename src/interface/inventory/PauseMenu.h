#pragma once
#include "engine/objects/ObjectRef.h"
#include "engine/sound/SoundLibrary.h"
#include "interface/Menu.h"

namespace interface {

// The pause screen: the game clock stands still while it is open (the pause button stops it);
// resume or quit to the home screen, each only once per opening.
class PauseMenu : public Menu<PauseMenu> {
 public:
  static constexpr const char* kTypeName = "PauseMenu";
  static constexpr const char* kHomeScene = "Home";
  static constexpr const char* kHomeMusic = "HomeMusic";

  engine::ObjectRef resumeButton, quitButton;
  engine::ClipRef closeSound;
  bool btnClicked = false;

  static void Show() { Open(); }
  static void Hide() { Close(); }
  void Resume();
  void Quit();
  void OnBackPressed() override { Resume(); }

  static void describeFields(engine::Fields<PauseMenu>& f) {
    describeMenuFields(f);
    f.add("resumeButton", &PauseMenu::resumeButton)
        .add("quitButton", &PauseMenu::quitButton)
        .add("closeSound", &PauseMenu::closeSound);
  }

 protected:
  void awake() override;
  // However the screen goes, the clock runs again.
  void onDestroy() override;

 private:
  // False, and this frame's sound and clock untouched, once a button has acted.
  bool FirstPress();
};

}  // namespace interface
