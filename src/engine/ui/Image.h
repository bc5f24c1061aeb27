#pragma once
#include <string>

#include "engine/ui/Graphic.h"

namespace engine::ui {

// A picture filling its rect: a sprite of the sprite table (kept in proportion), or with no
// sprite a plain box of its colour. `imageType` "Simple" or "Sliced" fills the whole rect;
// "Filled" fills it from the left up to `fillAmount` (0 to 1) of its width: a plain box is
// narrowed, a picture is cut where the fill ends.
class Image : public Graphic {
 public:
  std::string sprite;
  std::string imageType = "Simple";
  float fillAmount = 1;

  bool isFilled() const { return imageType == "Filled"; }
  // The part of the rect it covers, in window pixels.
  PixelBox coveredBox() const;

  void collect(DrawList& list) const override;

  static void describeFields(Fields<Image>& f) {
    describeGraphicFields(f);
    f.add("sprite", &Image::sprite).add("imageType", &Image::imageType).add("fillAmount", &Image::fillAmount);
  }
};

}  // namespace engine::ui
