/*
 * Measures text at one fixed font size and scales the result to the height asked for, so a single
 * open font serves every height. If the font cannot be opened or measuring fails, the width is
 * estimated from the character count.
 */
#include "engine/ui/TextMetrics.h"

#include <SDL_ttf.h>

#include "engine/window/SdlPainter.h"

namespace engine::ui {

namespace {

constexpr int kMeasureSize = 64;
constexpr float kFallbackAdvance = 0.55f;

// Opened once for the process; kept open so measuring stays cheap.
TTF_Font* measureFont() {
  static TTF_Font* font = [] {
    // A failure is kept too: the font is not tried again.
    if (TTF_Init() != 0) return static_cast<TTF_Font*>(nullptr);
    return TTF_OpenFont(SdlPainter::kTextFontPath, kMeasureSize);
  }();
  return font;
}

float fallbackWidth(const std::string& utf8, float height) {
  int points = 0;
  // UTF-8 continuation bytes are left out, so a two-byte "é" counts once.
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++points;
  return static_cast<float>(points) * kFallbackAdvance * height;
}

}  // namespace

float TextMetrics::width(const std::string& utf8, float height) {
  if (utf8.empty() || height <= 0) return 0;
  TTF_Font* font = measureFont();
  int w = 0, h = 0;
  if (!font || TTF_SizeUTF8(font, utf8.c_str(), &w, &h) != 0 || h <= 0) return fallbackWidth(utf8, height);
  // A text measured 320 by 80 is 160 wide at height 40.
  return static_cast<float>(w) * height / static_cast<float>(h);
}

}  // namespace engine::ui
