/*
 * Scans a label once, collecting literal characters in `pending` until a known tag or the end of
 * the text flushes them through addText as runs. Open colours and sizes are kept on two separate
 * stacks, so their tags may overlap without nesting properly. A tag that cannot be applied leaves
 * the style alone and stays in the text.
 */
#include "engine/ui/RichText.h"

#include <charconv>
#include <regex>

namespace engine::ui {

namespace {

// The last entry of each stack is in force; an empty stack leaves that part of the run unset, for
// the label's own value.
struct Style {
  std::vector<Color> colors;
  std::vector<float> sizes;
};

void addText(std::vector<TextRun>& runs, const std::string& text, const Style& style) {
  std::size_t start = 0;
  // "a\nb" gives a text run, a break and a text run. After a trailing newline `start` equals the
  // size, the last piece is empty and no run is added for it.
  while (start <= text.size()) {
    const std::size_t end = text.find('\n', start);
    const std::string piece = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
    if (!piece.empty()) {
      TextRun run;
      run.text = piece;
      if (!style.colors.empty()) run.color = style.colors.back();
      if (!style.sizes.empty()) run.size = style.sizes.back();
      // Joins neighbours of equal style, such as the text on both sides of an empty colour pair.
      // Sprites and line breaks are never extended.
      if (!runs.empty() && !runs.back().lineBreak && runs.back().spriteIndex < 0 && runs.back().color == run.color &&
          runs.back().size == run.size)
        runs.back().text += piece;
      else
        runs.push_back(run);
    }
    if (end == std::string::npos) break;
    TextRun lineBreak;
    lineBreak.lineBreak = true;
    runs.push_back(lineBreak);
    start = end + 1;
  }
}

std::optional<float> parseNumber(const std::string& text) {
  float value = 0;
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number: "12px" and "" are refused.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Applies one tag; false when it is not a tag this parser knows.
bool applyTag(const std::string& tag, Style& style, std::vector<TextRun>& runs) {
  static const std::regex sprite(R"re(sprite\s+index\s*=\s*"?(\d+)"?\s*/?)re");
  std::smatch match;
  if (tag.starts_with("color=")) {
    auto color = RichText::parseColor(tag.substr(6));
    if (!color) return false;
    style.colors.push_back(*color);
  } else if (tag == "/color") {
    // A closing tag with nothing open is still accepted, so it vanishes from the text.
    if (!style.colors.empty()) style.colors.pop_back();
  } else if (tag.starts_with("size=")) {
    auto size = parseNumber(tag.substr(5));
    if (!size) return false;
    style.sizes.push_back(*size);
  } else if (tag == "/size") {
    if (!style.sizes.empty()) style.sizes.pop_back();
  } else if (std::regex_match(tag, match, sprite)) {
    TextRun run;
    run.spriteIndex = std::stoi(match[1].str());
    if (!style.sizes.empty()) run.size = style.sizes.back();
    runs.push_back(run);
  } else {
    return false;
  }
  return true;
}

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::vector<TextRun> RichText::parse(const std::string& text) {
  std::vector<TextRun> runs;
  Style style;
  std::string pending;
  std::size_t i = 0;
  while (i < text.size()) {
    const std::size_t close = text[i] == '<' ? text.find('>', i) : std::string::npos;
    if (close != std::string::npos) {
      // applyTag changes `style` at once, but the pending text came before the tag and needs the
      // old one. Sprite runs go to `tagRuns` for the same reason: they must follow that text.
      Style before = style;
      std::vector<TextRun> tagRuns;
      if (applyTag(text.substr(i + 1, close - i - 1), style, tagRuns)) {
        addText(runs, pending, before);
        pending.clear();
        runs.insert(runs.end(), tagRuns.begin(), tagRuns.end());
        i = close + 1;
        continue;
      }
    }
    // After a refused tag only the "<" is taken as text, and scanning goes on right behind it. In
    // "<<size=20>" the first "<" stays and the size tag still works.
    pending += text[i++];
  }
  addText(runs, pending, style);
  return runs;
}

std::vector<TextRun> RichText::plain(const std::string& text) {
  std::vector<TextRun> runs;
  addText(runs, text, Style{});
  return runs;
}

std::optional<Color> RichText::parseColor(const std::string& hex) {
  if (hex.size() != 7 && hex.size() != 9) return std::nullopt;
  if (hex[0] != '#') return std::nullopt;
  // Alpha stays 1 when only six digits are given: "#ff8000" becomes 1, 128/255, 0, 1.
  float channels[4] = {1, 1, 1, 1};
  for (std::size_t k = 0; k * 2 + 1 < hex.size(); ++k) {
    const int high = hexDigit(hex[1 + k * 2]), low = hexDigit(hex[2 + k * 2]);
    if (high < 0 || low < 0) return std::nullopt;
    channels[k] = static_cast<float>(high * 16 + low) / 255.0f;
  }
  return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace engine::ui
