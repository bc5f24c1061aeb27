#pragma once
#include <string>
#include <vector>

#include "engine/ui/Graphic.h"
#include "engine/ui/RichText.h"

namespace engine::ui {

// A label: lines of text in its rect, `fontSize` canvas units high, aligned "Left", "Center"
// or "Right", the block of lines centred in height. With `richText` the colour, size and
// inline sprite tags are read; an inline sprite N is sprite N of `spriteSet`. With
// `uppercase` the text is shown in capitals, accented letters included. With `wrap` a line
// wider than the rect breaks at the last space that fits (a word wider than the rect stays
// whole on its own line).
class Text : public Graphic {
 public:
  std::string text;
  float fontSize = 28;
  std::string alignment = "Center";
  bool richText = true;
  bool uppercase = false;
  bool wrap = false;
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
        .add("wrap", &Text::wrap)
        .add("spriteSet", &Text::spriteSet);
  }

 private:
  struct PlacedRun {
    TextRun run;
    float width;
    float height;
  };
  using Line = std::vector<PlacedRun>;
  // The runs placed in lines; with `maxWidth` above 0 (pixels), long lines wrap.
  std::vector<Line> layoutLines(const std::vector<TextRun>& runs, float pixelsPerUnit, float maxWidth) const;
  PlacedRun place(const TextRun& run, float pixelsPerUnit) const;
  // Adds a text run to the lines, breaking it at spaces where the line would pass `maxWidth`.
  void placeWrapped(std::vector<Line>& lines, const TextRun& run, float pixelsPerUnit, float maxWidth) const;
  void collectLine(DrawList& list, const Line& line, const PixelBox& box, float top) const;
  float lineStart(const PixelBox& box, float lineWidth) const;
};

}  // namespace engine::ui
