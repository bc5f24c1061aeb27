#pragma once
#include "engine/sound/SoundLibrary.h"
#include "interface/Menu.h"

namespace interface {

// The invitation to rate the game, offered once ever.
class RateMenu : public Menu<RateMenu> {
 public:
  static constexpr const char* kTypeName = "RateMenu";

  engine::ClipRef closeSound;

  static void Show();
  void RateClicked();
  void CloseClicked();

  static void describeFields(engine::Fields<RateMenu>& f) {
    describeMenuFields(f);
    f.add("closeSound", &RateMenu::closeSound);
  }

 protected:
  void awake() override;

 private:
  engine::Vec3 menuSize_{1, 1, 1};
};

}  // namespace interface
