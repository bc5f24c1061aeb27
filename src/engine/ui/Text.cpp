/*
 * Turns a label's text into draw items in pixel coordinates. The text becomes runs, the runs are
 * measured and gathered into lines, and each line is then aligned in the label's box and added to
 * the draw list. Font sizes are scaled to pixels before measuring, so run widths and the wrap
 * limit are compared in the same unit.
 */
#include "engine/ui/Text.h"

#include <algorithm>
#include <set>

#include "engine/base/Log.h"
#include "engine/base/TextCase.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/TextMetrics.h"

namespace engine::ui {

std::vector<TextRun> Text::runs() const {
  // Capitals are made before the tags are read, so tagged text goes through its own upper-casing
  // function.
  if (!richText) return RichText::plain(uppercase ? upperCase(text) : text);
  return RichText::parse(uppercase ? upperCaseRichText(text) : text);
}

void Text::collect(DrawList& list) const {
  const Canvas* c = canvas();
  if (!c || text.empty()) return;
  const auto allRuns = runs();
  const PixelBox box = pixelBox();
  const auto lines = layoutLines(allRuns, c->scaleFactor(), wrap ? box.w : 0);
  float blockHeight = 0;
  for (const Line& line : lines) {
    // The label's own font size is the least height of a line, so an empty line still takes up
    // room. With fontSize 28 and a scale of 2 it is 56 pixels high.
    float h = fontSize * c->scaleFactor();
    for (const PlacedRun& placed : line) h = std::max(h, placed.height);
    blockHeight += h;
  }
  // A block taller than the box spills equally over its top and bottom.
  float top = box.y + (box.h - blockHeight) / 2;
  for (const Line& line : lines) {
    float h = fontSize * c->scaleFactor();
    for (const PlacedRun& placed : line) h = std::max(h, placed.height);
    collectLine(list, line, box, top + (h - fontSize * c->scaleFactor()) / 2);
    top += h;
  }
}

Text::PlacedRun Text::place(const TextRun& run, float pixelsPerUnit) const {
  const float height = run.size.value_or(fontSize) * pixelsPerUnit;
  // A sprite run is square, so only text has to be measured.
  const float width = run.spriteIndex >= 0 ? height : TextMetrics::width(run.text, height);
  return {run, width, height};
}

std::vector<Text::Line> Text::layoutLines(const std::vector<TextRun>& runs, float pixelsPerUnit, float maxWidth) const {
  // Starting with one empty line keeps lines.back() valid from the first run on.
  std::vector<Line> lines(1);
  for (const TextRun& run : runs) {
    if (run.lineBreak) lines.emplace_back();
    else if (maxWidth > 0 && run.spriteIndex < 0) placeWrapped(lines, run, pixelsPerUnit, maxWidth);
    else lines.back().push_back(place(run, pixelsPerUnit));
  }
  return lines;
}

void Text::placeWrapped(std::vector<Line>& lines, const TextRun& run, float pixelsPerUnit, float maxWidth) const {
  float used = 0;
  // Runs placed earlier on this line take up part of the width limit.
  for (const PlacedRun& placed : lines.back()) used += placed.width;
  TextRun piece = run;
  piece.text.clear();
  // A run that starts with a blank (after a coloured word) keeps it, unless it starts a line.
  bool started = false;
  std::size_t start = 0;
  // The end is included so that a trailing blank yields one last empty word, which keeps the gap
  // before the next run.
  while (start <= run.text.size()) {
    std::size_t end = run.text.find(' ', start);
    if (end == std::string::npos) end = run.text.size();
    const std::string word = run.text.substr(start, end - start);
    TextRun candidate = piece;
    candidate.text = started ? piece.text + " " + word : word;
    started = true;
    const PlacedRun fitted = place(candidate, pixelsPerUnit);
    const bool lineHasSomething = used > 0 || !piece.text.empty();
    // With a limit of 100 and 60 used, "aa" (30 wide) fits, but "aa bb" (70) does not: "aa" is
    // placed and "bb" starts the next line. The second condition stops a too wide word from
    // leaving an empty line before it.
    if (used + fitted.width > maxWidth && lineHasSomething) {
      if (!piece.text.empty()) lines.back().push_back(place(piece, pixelsPerUnit));
      lines.emplace_back();
      used = 0;
      piece.text = word;
    } else {
      piece.text = candidate.text;
    }
    start = end + 1;
  }
  if (!piece.text.empty()) lines.back().push_back(place(piece, pixelsPerUnit));
}

float Text::lineStart(const PixelBox& box, float lineWidth) const {
  // Any value other than these two centres the line.
  if (alignment == "Left") return box.x;
  if (alignment == "Right") return box.x + box.w - lineWidth;
  return box.x + (box.w - lineWidth) / 2;
}

void Text::collectLine(DrawList& list, const Line& line, const PixelBox& box, float top) const {
  float lineWidth = 0;
  for (const PlacedRun& placed : line) lineWidth += placed.width;
  const float baseHeight = fontSize * (canvas() ? canvas()->scaleFactor() : 1);
  float x = lineStart(box, lineWidth);
  for (const PlacedRun& placed : line) {
    const TextRun& run = placed.run;
    // Runs of one line share a baseline: a bigger run rises above the line, a smaller one sits on it.
    const PixelBox runBox{x, top + baseHeight - placed.height, placed.width, placed.height};
    x += placed.width;
    if (run.spriteIndex >= 0) {
      if (run.spriteIndex >= static_cast<int>(spriteSet.size())) {
        // Shared by all labels, so labels of the same name report a missing sprite once between
        // them. The gap stays, as x has already moved on.
        static std::set<std::string> reported;
        if (reported.insert(object()->name).second)
          Log::error("Label \"" + object()->name + "\" has no inline sprite " + std::to_string(run.spriteIndex));
        continue;
      }
      DrawItem item = makeScreenItem(DrawKind::Sprite, runBox);
      item.sprite = spriteSet[run.spriteIndex];
      list.add(std::move(item));
      continue;
    }
    DrawItem item = makeScreenItem(DrawKind::Text, runBox);
    item.size = {placed.height, placed.height};  // no stretch: the painter sets the line at its own width
    item.text = run.text;
    // The run's colour replaces the label's, but the alphas multiply, so fading a label fades its
    // coloured runs too.
    if (run.color) item.color = {run.color->r, run.color->g, run.color->b, run.color->a * item.color.a};
    list.add(std::move(item));
  }
}

}  // namespace engine::ui
