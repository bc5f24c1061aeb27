#pragma once
#include "engine/sound/SoundLibrary.h"
#include "interface/Menu.h"
#include "world/portal/DoorQuestion.h"

namespace interface {

// A character blocks the way through a portal or out of its world: the player forces the
// way (one action point) or stays calm. The question's wording is on the template; the back
// key does nothing here.
class DoorPopupMenu : public Menu<DoorPopupMenu> {
 public:
  static constexpr const char* kTypeName = "DoorPopupMenu";

  engine::ClipRef closeSound;

  // False when the screen could not open.
  static bool Show(const world::DoorQuestion& question);
  // The force button.
  void ForceWayClicked();
  // The stay button.
  void KeepCalmClicked();
  void OnBackPressed() override {}

  const world::DoorQuestion& Question() const { return question_; }

  static void describeFields(engine::Fields<DoorPopupMenu>& f) {
    describeMenuFields(f);
    f.add("closeSound", &DoorPopupMenu::closeSound);
  }

 protected:
  void awake() override;

 private:
  world::DoorQuestion question_;
};

}  // namespace interface
