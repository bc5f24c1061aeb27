#pragma once

#include "engine/objects/ObjectRef.h"
#include "engine/sound/SoundLibrary.h"
#include "interface/Menu.h"

namespace interface {

class BoxPrice;

// The notice that the diamonds saved are enough for a box, with the box's picture.
class YouCanBuyBoxPopupMenu : public Menu<YouCanBuyBoxPopupMenu> {
 public:
  static constexpr const char* kTypeName = "YouCanBuyBoxPopupMenu";

  engine::ClipRef closeSound;
  engine::ObjectRef boxImage;  // an object with an Image

  static void Show(const BoxPrice& price);
  static void Hide() { Close(); }
  void CloseClicked();

  static void describeFields(engine::Fields<YouCanBuyBoxPopupMenu>& f) {
    describeMenuFields(f);
    f.add("closeSound", &YouCanBuyBoxPopupMenu::closeSound).add("boxImage", &YouCanBuyBoxPopupMenu::boxImage);
  }

 protected:
  void awake() override;

 private:
  engine::Vec3 menuSize_{1, 1, 1};
};

}  // namespace interface
