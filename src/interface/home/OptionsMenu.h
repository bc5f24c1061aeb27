#pragma once
#include "engine/objects/ObjectRef.h"
#include "engine/sound/SoundLibrary.h"
#include "engine/time/Routine.h"
#include "interface/Menu.h"

namespace services {
class GamesServiceConnection;
}

namespace interface {

// The options: music, sound and pass-sound switches written to the preferences, the
// language, games-service sign-in and out, and the credits. Toggles and buttons are objects
// with a Toggle or a Button.
class OptionsMenu : public Menu<OptionsMenu> {
 public:
  static constexpr const char* kTypeName = "OptionsMenu";

  engine::ObjectRef musicToggle;
  engine::ObjectRef soundToggle;
  engine::ObjectRef passSoundToggle;
  engine::ObjectRef signInButton;
  engine::ObjectRef signOutButton;
  engine::ObjectRef languageButton;
  engine::ClipRef closeSound;
  float delay = 0.1f;

  static void Show(services::GamesServiceConnection* connection);
  void OnMusicToggle(bool on);
  void OnSoundToggle(bool on);
  void OnPassSoundToggle(bool on);
  void OnLanguageClicked();
  void SignIn();
  void SignOut();
  void CreditsClicked();
  void CloseClicked();

  static void describeFields(engine::Fields<OptionsMenu>& f) {
    describeMenuFields(f);
    f.add("musicToggle", &OptionsMenu::musicToggle)
        .add("soundToggle", &OptionsMenu::soundToggle)
        .add("passSoundToggle", &OptionsMenu::passSoundToggle)
        .add("signInButton", &OptionsMenu::signInButton)
        .add("signOutButton", &OptionsMenu::signOutButton)
        .add("languageButton", &OptionsMenu::languageButton)
        .add("closeSound", &OptionsMenu::closeSound)
        .add("delay", &OptionsMenu::delay);
  }

 protected:
  void awake() override;

 private:
  void SetToggles();
  engine::Routine CheckSignIn();

  engine::Handle<services::GamesServiceConnection> connection_;
  engine::Vec3 popupSize_{1, 1, 1};
  bool checking_ = false;
  static inline std::string language_;  // chosen in this launch; "" until then
};

}  // namespace interface
