#pragma once
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace engine::ui {

// A label: lines of text in its rect, `fontSize` canvas units high, aligned "Left", "Center"
// or "Right", the block of lines centred in height. With `richText` the colour, size and
// inline sprite tags are read; an inline sprite N is sprite N of `spriteSet`. With
// `uppercase` the text is shown in capitals, accented letters included.
class Text : public Graphic {
 public:
  std::string text;
  float fontSize = 28;
  std::string alignment = "Center";
  bool richText = true;
  bool uppercase = false;
  std::vector<std::string> spriteSet;

  std::vector<TextRun> runs() const;
  void collect(DrawList& list) const override;

  static void describeFields(Fields<Text>& f) {
    describeGraphicFields(f);
    f.add("text", &Text::text)
        .add("fontSize", &Text::fontSize)
        .add("alignment", &Text::alignment)
        .add("richText", &Text::richText)
        .add("uppercase", &Text::uppercase)
        .add("spriteSet", &Text::spriteSet);
  }

 private:
  struct PlacedRun {
    const TextRun* run;
    float width;
    float height;
  };
  using Line = std::vector<PlacedRun>;
  std::vector<Line> layoutLines(const std::vector<TextRun>& runs, float pixelsPerUnit) const;
  void collectLine(DrawList& list, const Line& line, const PixelBox& box, float top) const;
  float lineStart(const PixelBox& box, float lineWidth) const;
};

}  // namespace engine::ui
