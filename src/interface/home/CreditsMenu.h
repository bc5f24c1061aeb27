/*
 * Declares a menu whose static Show and Hide forward to the shared Open and Close, while its
 * button goes through CloseClicked.
 */
#pragma once
#include "engine/sound/SoundLibrary.h"
#include "interface/Menu.h"

namespace interface {

// The credits, opened from the options.
class CreditsMenu : public Menu<CreditsMenu> {
 public:
  static constexpr const char* kTypeName = "CreditsMenu";

  engine::ClipRef closeSound;

  static void Show() { Open(); }
  static void Hide() { Close(); }
  void CloseClicked();

  static void describeFields(engine::Fields<CreditsMenu>& f) {
    // Menu's own fields are described along with closeSound.
    describeMenuFields(f);
    f.add("closeSound", &CreditsMenu::closeSound);
  }

 protected:
  void awake() override;
};

}  // namespace interface
