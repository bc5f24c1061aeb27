#pragma once
#include <string>

#include "engine/objects/ObjectRef.h"
#include "engine/sound/SoundLibrary.h"
#include "interface/Menu.h"

namespace interface {

// The notice of a quest reward: an icon and a rich-text message.
class QuestDiamondsPopupMenu : public Menu<QuestDiamondsPopupMenu> {
 public:
  static constexpr const char* kTypeName = "QuestDiamondsPopupMenu";

  engine::ObjectRef imageIcon;  // an object with an Image
  engine::ObjectRef text;       // an object with a Text
  engine::ClipRef closeSound;

  static void Show(const std::string& message, const std::string& iconSprite);
  static void Hide() { Close(); }
  void CloseClicked();
  std::string Text() const;

  static void describeFields(engine::Fields<QuestDiamondsPopupMenu>& f) {
    describeMenuFields(f);
    f.add("imageIcon", &QuestDiamondsPopupMenu::imageIcon)
        .add("text", &QuestDiamondsPopupMenu::text)
        .add("closeSound", &QuestDiamondsPopupMenu::closeSound);
  }

 protected:
  void awake() override;

 private:
  engine::Vec3 menuSize_{1, 1, 1};
};

}  // namespace interface
