#pragma once
#include <string>

#include "engine/objects/ObjectRef.h"
#include "engine/sound/SoundLibrary.h"
#include "interface/Menu.h"

namespace interface {

// The one-message notice: a localised text in a panel (the template's child "Menu") that
// pops in, and a close button.
class SimplePopupMenu : public Menu<SimplePopupMenu> {
 public:
  static constexpr const char* kTypeName = "SimplePopupMenu";
  static constexpr float kPopInSeconds = 0.5f;

  engine::ObjectRef text;  // the label of the message
  engine::ClipRef closeSound;

  // Opens the notice with the message and pops its panel in.
  static void Show(const std::string& message);
  static void Hide() { Close(); }
  // The close button: its sound, then closing.
  void CloseClicked();
  std::string Text() const;

  static void describeFields(engine::Fields<SimplePopupMenu>& f) {
    describeMenuFields(f);
    f.add("text", &SimplePopupMenu::text).add("closeSound", &SimplePopupMenu::closeSound);
  }

 protected:
  void awake() override;

 private:
  void SetText(const std::string& message);
  void PopIn();

  engine::Vec3 panelScale_{1, 1, 1};
};

}  // namespace interface
