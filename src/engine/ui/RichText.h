#pragma once
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Vector.h"

namespace engine::ui {

// A piece of a label drawn in one style: text, or one inline sprite.
struct TextRun {
  std::string text;
  std::optional<Color> color;  // none: the label's own colour
  std::optional<float> size;   // none: the label's own size
  int spriteIndex = -1;        // an inline sprite of the label's sprite set, else -1
  bool lineBreak = false;      // a line break, nothing drawn
  friend bool operator==(const TextRun&, const TextRun&) = default;
};

// Splits rich text into runs. Tags: "<color=#rrggbb>" (or #rrggbbaa) to "</color>",
// "<size=N>" to "</size>", both nestable, and the inline sprite "<sprite index=N>" or
// "<sprite index="N"/>". Anything else in angle brackets is kept as text.
class RichText {
 public:
  static std::vector<TextRun> parse(const std::string& text);
  // Plain text as runs: the same splitting at line breaks, no tags.
  static std::vector<TextRun> plain(const std::string& text);
  // "#rrggbb" or "#rrggbbaa"; none when it is neither.
  static std::optional<Color> parseColor(const std::string& hex);
};

}  // namespace engine::ui
