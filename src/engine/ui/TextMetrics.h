#pragma once
#include <string>

namespace engine::ui {

// Widths of text lines in the font labels are drawn with (DejaVu Sans, as the painters draw
// them), so runs of one line sit side by side. Without the font every character is taken as
// 0.55 of the line height wide.
class TextMetrics {
 public:
  // The width of a line of UTF-8 text drawn `height` high.
  static float width(const std::string& utf8, float height);
};

}  // namespace engine::ui
