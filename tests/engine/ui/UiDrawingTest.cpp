/*
 * Checks what interface components add to the draw list, and for filled images also the pixels
 * that come out of the headless renderer. Tests build a small tree, set fields on an Image or
 * Button and build the list afresh, so a change shows without stepping the runtime. Items of the
 * interface are told from those of the board by their space, Screen or World, and are measured in
 * window pixels with y going down.
 */
#include <algorithm>

#include "engine/drawing/DrawList.h"
#include "engine/drawing/HeadlessRenderer.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/drawing/SpriteTable.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiFixture.h"

namespace {

using engine::DrawItem;
using engine::DrawSpace;

class UiDrawingTest : public testsupport::UiFixture {
 protected:
  engine::ui::Image* image(engine::Object* o, engine::Color color) {
    auto* i = o->addComponent<engine::ui::Image>();
    i->color = color;
    return i;
  }
  std::vector<DrawItem> screenItems() {
    std::vector<DrawItem> items;
    // The list is held in a local so that it outlives the loop over its items.
    const engine::DrawList list = engine::DrawList::build(runtime);
    for (const DrawItem& item : list.items())
      if (item.space == DrawSpace::Screen) items.push_back(item);
    return items;
  }
};

TEST_F(UiDrawingTest, AScreenAtAHigherOrderDrawsAfterTheOneUnderItAndOverTheBoard) {
  auto* board = engine::Object::create("Board")->addComponent<engine::SpriteRenderer>();
  board->sprite = "Square";
  board->sortingLayerName = "TopUI";
  // Far above the canvas orders of 500 and 501, yet the board must still come first: sorting
  // orders do not lift a world item over a screen item.
  board->sortingOrder = 10000;
  // The front canvas is made first so that creation order alone would give the wrong result.
  image(node("Front", canvas("Front", 501), {50, 50}), {1, 0, 0, 1});
  image(node("Back", canvas("Back", 500), {50, 50}), {0, 0, 1, 1});
  const auto items = engine::DrawList::build(runtime).items();
  ASSERT_EQ(items.size(), 3u);
  EXPECT_EQ(items[0].space, DrawSpace::World);
  EXPECT_EQ(items[1].order, 500);
  EXPECT_EQ(items[2].order, 501);
  EXPECT_EQ(items[2].color.r, 1);
}

TEST_F(UiDrawingTest, ABarFilledToFortyPercentCoversFortyPercentOfItsRect) {
  engine::Object* bar = node("Bar", canvas("Canvas"), {200, 20});
  auto* fill = image(bar, {0, 1, 0, 1});
  fill->imageType = "Filled";
  fill->fillAmount = 0.4f;
  const auto items = screenItems();
  ASSERT_EQ(items.size(), 1u);
  // 40 percent of 200 is 80, measured from the bar's left edge at 270 - 100 = 170.
  EXPECT_FLOAT_EQ(items[0].size.x, 80);
  EXPECT_FLOAT_EQ(items[0].center.x - items[0].size.x / 2, 170);  // filled from the left edge

  engine::HeadlessRenderer frame(540, 960);
  ASSERT_TRUE(frame.ok());
  frame.drawScene(runtime);
  int green = 0;
  // Row 480 runs through the middle of the bar, so the count of green pixels is the drawn width;
  // one pixel of tolerance covers the edge.
  for (int x = 0; x < 540; ++x) green += frame.pixel(x, 480).g > 200;
  EXPECT_NEAR(green, 80, 1);

  // At zero no item is made at all, rather than one of zero width.
  fill->fillAmount = 0;
  EXPECT_TRUE(screenItems().empty());
  fill->fillAmount = 1.5f;  // clamped
  EXPECT_FLOAT_EQ(screenItems()[0].size.x, 200);
}

// A picture in a bar is cut where the fill ends, not squeezed into the filled part.
TEST_F(UiDrawingTest, AFilledPictureKeepsItsPlaceAndIsCutWhereTheFillEnds) {
  engine::SpriteTable::shared().load(R"({ "tile": { "glyph": "⬜", "tint": "#ff0000" } })", "test sprites");
  auto* fill = image(node("Bar", canvas("Canvas"), {200, 200}), {1, 1, 1, 1});
  fill->sprite = "tile";
  fill->imageType = "Filled";
  // Returns the first and last red column of row 480, or -1 for both when there is none. The low
  // green limit keeps white and pale pixels out.
  auto redSpan = [&] {
    engine::HeadlessRenderer frame(540, 960);
    frame.drawScene(runtime);
    int first = -1, last = -1;
    for (int x = 0; x < 540; ++x)
      if (const auto p = frame.pixel(x, 480); p.r > 200 && p.g < 80) {
        if (first < 0) first = x;
        last = x;
      }
    return std::pair{first, last};
  };
  const auto whole = redSpan();
  // The glyph may have a margin of its own, so the left edge is only required to lie inside the
  // bar and then serves as the reference for the half-filled picture.
  ASSERT_GE(whole.first, 170);
  fill->fillAmount = 0.5f;
  const auto items = screenItems();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_FLOAT_EQ(items[0].size.x, 200) << "the picture keeps its box";
  EXPECT_FLOAT_EQ(items[0].clip.x, 0.5f);
  const auto half = redSpan();
  EXPECT_NEAR(half.first, whole.first, 1) << "the left edge stays where it was";
  // The bar covers x 170 to 370, its middle is 270, and the last pixel before that is 269.
  EXPECT_NEAR(half.second, 269, 1) << "the picture ends at the middle of the bar";
  // The sprite table is shared by the whole process, so the pack's own sprites are put back.
  engine::SpriteTable::shared().reloadFromContent();
}

TEST_F(UiDrawingTest, ItemsAreInWindowPixelsAtTheWindowsScale) {
  image(node("Corner", canvas("Canvas"), {100, 50}, {0, 1}, {50, -25}), {1, 1, 1, 1});
  engine::Camera::setScreenSize(1080, 1920);
  const auto items = screenItems();
  ASSERT_EQ(items.size(), 1u);
  // The centre lies 50 units from the left and 25 below the top; at twice the size that is (100,
  // 50).
  EXPECT_FLOAT_EQ(items[0].center.x, 100);
  EXPECT_FLOAT_EQ(items[0].center.y, 50);
  EXPECT_FLOAT_EQ(items[0].size.x, 200);
}

TEST_F(UiDrawingTest, AButtonThatCannotBePressedIsDimmedAndAnInactiveNodeIsNotDrawn) {
  engine::Object* o = node("Button", canvas("Canvas"), {50, 50});
  image(o, {1, 1, 1, 1});
  auto* button = o->addComponent<engine::ui::Button>();
  button->interactable = false;
  EXPECT_LT(screenItems()[0].color.a, 1);
  o->setActive(false);
  EXPECT_TRUE(screenItems().empty());
}

}  // namespace
