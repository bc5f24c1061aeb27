/*
 * Checks rich text from the tag parser up to the items a label draws. The first tests compare the
 * runs that RichText::parse returns with runs built by small helpers. The TextTest ones put a Text
 * component on a canvas and read either its runs or the draw list built from the runtime, where a
 * run on a line becomes one item, in reading order. Nothing is rendered: positions and texts of
 * the draw items are enough.
 */
#include "engine/ui/RichText.h"

#include "engine/drawing/DrawList.h"
#include "engine/base/Log.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/UiFixture.h"

namespace {

using engine::Color;
using engine::ui::RichText;
using engine::ui::TextRun;

// Fields that are not passed keep their defaults, so the comparison also proves that the parser
// left them unset.
TextRun text(const std::string& t, std::optional<Color> color = {}, std::optional<float> size = {}) {
  TextRun run;
  run.text = t;
  run.color = color;
  run.size = size;
  return run;
}

TextRun sprite(int index, std::optional<float> size = {}) {
  TextRun run;
  run.spriteIndex = index;
  run.size = size;
  return run;
}

TextRun lineBreak() {
  TextRun run;
  run.lineBreak = true;
  return run;
}

TEST(RichText, EachTagFormGivesItsRuns) {
  const Color green{0, 227 / 255.0f, 39 / 255.0f, 1};
  const Color red{1, 0, 0, 1};
  struct Case {
    std::string source;
    std::vector<TextRun> runs;
  };
  // The later rows fix what happens to input that is not a proper tag. An unknown tag or an
  // unreadable colour stays in the text together with its closing tag, without splitting the run,
  // while a closing tag that nothing opened is dropped. A size around a sprite is handed on to the
  // sprite's run.
  const Case cases[] = {
      {"Damage <color=#00e327>4</color> to 6", {text("Damage "), text("4", green), text(" to 6")}},
      {"<size=15>Lvl.</size> 3", {text("Lvl.", {}, 15.0f), text(" 3")}},
      {"20 <sprite index=0>", {text("20 "), sprite(0)}},
      {"<sprite index=\"0\"/> 80", {sprite(0), text(" 80")}},
      {"<size=20><color=#ff0000>a</color>b</size>", {text("a", red, 20.0f), text("b", {}, 20.0f)}},
      {"<size=20><sprite index=1></size>", {sprite(1, 20.0f)}},
      {"one\ntwo", {text("one"), lineBreak(), text("two")}},
      {"<b>bold</b> <color=#zz0000>x</color>", {text("<b>bold</b> <color=#zz0000>x")}},
      {"a < b", {text("a < b")}},
      {"</color>tail", {text("tail")}},
  };
  for (const Case& c : cases) EXPECT_EQ(RichText::parse(c.source), c.runs) << c.source;
}

TEST(RichText, ColoursWithAlpha) {
  auto color = RichText::parseColor("#ff000080");
  ASSERT_TRUE(color);
  // The last two hex digits are the alpha: 80 is 128 of 255. Without the leading # the text is
  // refused.
  EXPECT_NEAR(color->a, 128 / 255.0f, 1e-6);
  EXPECT_FALSE(RichText::parseColor("ff0000"));
}

class TextTest : public testsupport::UiFixture {
 protected:
  // Each call makes its own canvas with a centred 400 by 100 label, so in the 540 wide window the
  // label covers x 70 to 470.
  engine::ui::Text* label(const std::string& value) {
    auto* t = node("Label", canvas("Canvas"), {400, 100})->addComponent<engine::ui::Text>();
    t->text = value;
    return t;
  }
  std::vector<engine::DrawItem> items() { return engine::DrawList::build(runtime).items(); }
};

TEST_F(TextTest, RunsOfALineSitSideBySideAndAnInlineSpriteComesFromTheSpriteSet) {
  auto* t = label("<color=#00e327>20</color> <sprite index=0>");
  t->spriteSet = {"Diamond"};
  const auto drawn = items();
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[0].text, "20");
  EXPECT_NEAR(drawn[0].color.g, 227 / 255.0f, 1e-6);
  EXPECT_EQ(drawn[1].text, " ");
  EXPECT_EQ(drawn[2].kind, engine::DrawKind::Sprite);
  EXPECT_EQ(drawn[2].sprite, "Diamond");
  EXPECT_LT(drawn[0].center.x, drawn[1].center.x);
  EXPECT_LT(drawn[1].center.x, drawn[2].center.x);
  // The line is centred in the rect: as much room on each side.
  const float lineStart = drawn[0].center.x - engine::ui::TextMetrics::width("20", 28) / 2;
  // The centre of an item less or plus half its width gives the outer edges of the line. The free
  // room is then lineStart - 70 on the left and 470 - lineEnd on the right; 28 is the font size
  // the label uses when none is set.
  const float lineEnd = drawn[2].center.x + drawn[2].size.x / 2;
  EXPECT_NEAR(lineStart - 70, 470 - lineEnd, 1.0f);
}

TEST_F(TextTest, AnInlineSpriteMissingFromTheSetIsALoggedErrorAndTheRestIsDrawn) {
  engine::LogCapture log;
  // The sprite set is left empty, so index 2 has no entry; the one item that remains is the text
  // before it.
  label("x <sprite index=2>");
  EXPECT_EQ(items().size(), 1u);
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "no inline sprite 2"));
}

TEST_F(TextTest, UpperCaseKeepsTagsAndCapitalisesAccents) {
  auto* t = label("<color=#00e327>été</color> <sprite index=0>");
  t->uppercase = true;
  const auto runs = t->runs();
  ASSERT_EQ(runs.size(), 3u);
  // An accented letter takes two bytes in UTF-8, so upper-casing byte by byte as ASCII would leave
  // it small.
  EXPECT_EQ(runs[0].text, "ÉTÉ");
  EXPECT_TRUE(runs[0].color);
  EXPECT_EQ(runs[2].spriteIndex, 0);
}

TEST_F(TextTest, PlainTextKeepsItsTagsAsWritten) {
  auto* t = label("<color=#00e327>4</color>");
  t->richText = false;
  ASSERT_EQ(t->runs().size(), 1u);
  EXPECT_EQ(t->runs()[0].text, "<color=#00e327>4</color>");
}

TEST_F(TextTest, LinesStackDownwards) {
  label("one\ntwo");
  const auto drawn = items();
  ASSERT_EQ(drawn.size(), 2u);
  EXPECT_LT(drawn[0].center.y, drawn[1].center.y);  // window y goes down
}

TEST_F(TextTest, AWrappingLabelBreaksAtTheLastSpaceThatFitsAndKeepsALongWordWhole) {
  const float word = engine::ui::TextMetrics::width("aaaa", 28);
  // Expected lines: the first two words, the coloured word, then forty letters that are wider than
  // the label and still stay in one piece.
  auto* t = label("aaaa aaaa <color=#00e327>aaaa</color> " + std::string(40, 'b'));
  t->wrap = true;
  auto* rect = t->object()->getComponent<engine::ui::RectTransform>();
  rect->sizeDelta = {2.5f * word, 200};  // two words and a space fit, not three
  const auto drawn = items();
  ASSERT_EQ(drawn.size(), 3u);
  // The blank before the first break stays at the end of its run, while the one before the long
  // word is in none of the drawn texts.
  EXPECT_EQ(drawn[0].text, "aaaa aaaa ");
  EXPECT_EQ(drawn[1].text, "aaaa");
  EXPECT_NEAR(drawn[1].color.g, 227 / 255.0f, 1e-6);
  EXPECT_EQ(drawn[2].text, std::string(40, 'b'));
  EXPECT_LT(drawn[0].center.y, drawn[1].center.y);
  EXPECT_LT(drawn[1].center.y, drawn[2].center.y);

  // The same runs without wrapping share one line, so the first and last must have the same
  // height.
  t->wrap = false;
  const auto oneLine = items();
  ASSERT_EQ(oneLine.size(), 3u);
  EXPECT_NEAR(oneLine[0].center.y, oneLine[2].center.y, 0.01f);
}

TEST_F(TextTest, AWrappingLabelKeepsTheBlankAfterAColouredWord) {
  auto* t = label("Deals <color=#00e327>2</color> more damage.");
  t->wrap = true;
  const auto drawn = items();
  ASSERT_EQ(drawn.size(), 3u);
  EXPECT_EQ(drawn[0].text, "Deals ");
  // In the middle of a line the blank that opens a run has to survive, unlike one at which the
  // line breaks.
  EXPECT_EQ(drawn[2].text, " more damage.");
}

}  // namespace
