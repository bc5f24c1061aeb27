/*
 * Checks where rectangles land when anchors, pivots, margins, scales and layout groups act on
 * small trees built by the fixture. The fixture tests make a canvas, hang nodes under it, write
 * fields straight into the components and compare rectOf with corners worked out by hand. No test
 * steps the runtime, so rectOf has to reflect the latest field values on the next call.
 * Coordinates are canvas units with the origin at the lower left and y going up, which puts the
 * centre of the 540 by 960 window at (270, 480).
 */
#include "engine/ui/RectTransform.h"

#include "engine/ui/AspectBand.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "engine/ui/UiFixture.h"

namespace {

using engine::Vec2;
using engine::ui::AspectBand;
using testsupport::expectRect;

class RectTransformTest : public testsupport::UiFixture {};

TEST_F(RectTransformTest, AnchorsPivotPositionSizeAndScalePlaceTheRectInItsParent) {
  struct Case {
    const char* what;
    Vec2 anchorMin, anchorMax, pivot, position, size;
    float scale;
    Vec2 min, max;
  };
  // Where the anchors differ, the size is added to the span between them: the inset case gets 540
  // - 40 = 500 by 960 - 60 = 900, hence (20, 30) to (520, 930). Where they meet, the size stands
  // alone and the pivot names the point of the rect that lies at anchor plus position: the corner
  // case has its upper right at (540 - 5, 960 - 5).
  const Case cases[] = {
      {"centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, 1, {220, 455}, {320, 505}},
      {"stretched, inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -60}, 1, {20, 30}, {520, 930}},
      {"upper right corner", {1, 1}, {1, 1}, {1, 1}, {-5, -5}, {50, 50}, 1, {485, 905}, {535, 955}},
      {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 10}, {0, 80}, 1, {0, 10}, {540, 90}},
      {"half scale about the pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {0, 0}, {100, 100}, 0.5f, {270, 480}, {320, 530}},
  };
  engine::Object* root = canvas("Canvas");
  for (const Case& c : cases) {
    engine::Object* o = node(c.what, root, c.size);
    auto* r = rect(o);
    r->anchorMin = c.anchorMin;
    r->anchorMax = c.anchorMax;
    r->pivot = c.pivot;
    r->anchoredPosition = c.position;
    o->localScale = {c.scale, c.scale, 1};
    expectRect(rectOf(o), c.min, c.max, c.what);
  }
}

TEST_F(RectTransformTest, AParentsScaleShrinksWhatLiesUnderIt) {
  engine::Object* panel = node("Panel", canvas("Canvas"), {200, 200});
  panel->localScale = {0.5f, 0.5f, 1};
  // Unscaled, this centre lies (90, 90) from the panel's centre; halved, that is (45, 45), so x is
  // 315 and the 20 units of width shrink to 10: 310 to 320.
  engine::Object* corner = node("Corner", panel, {20, 20}, {1, 1}, {-10, -10});
  expectRect(rectOf(panel), {220, 430}, {320, 530}, "panel");
  expectRect(rectOf(corner), {310, 520}, {320, 530}, "corner");
}

TEST_F(RectTransformTest, SettingOneMarginKeepsTheOtherCorner) {
  engine::Object* bar = node("TopBar", canvas("Canvas"), {0, 100}, {0, 1});
  auto* r = rect(bar);
  r->anchorMax = {1, 1};
  r->pivot = {0.5f, 1};
  const Vec2 lowBefore = rectOf(bar).min;
  // The bar spans y 860 to 960 here. Its pivot is on the top edge, so lowering that edge by 40
  // while 860 stays put takes a new size as well as a new position.
  r->setOffsetMax({0, -40});
  EXPECT_NEAR(r->offsetMax().y, -40, 1e-4);
  EXPECT_NEAR(rectOf(bar).max.y, 920, 1e-3);
  EXPECT_NEAR(rectOf(bar).min.y, lowBefore.y, 1e-3);
  r->setOffsetMin({12, -160});  // from the lower-left anchor, at the top of the canvas
  expectRect(rectOf(bar), {12, 800}, {540, 920}, "both margins");
}

TEST_F(RectTransformTest, TheCanvasKeepsItsWidthAndGrowsWithTallerWindows) {
  engine::Object* root = canvas("Canvas");
  auto* c = root->getComponent<engine::ui::Canvas>();
  engine::Object* top = node("Top", root, {100, 100}, {0.5f, 1}, {0, -50});
  engine::Camera::setScreenSize(1080, 1920);
  EXPECT_FLOAT_EQ(c->scaleFactor(), 2);
  expectRect(rectOf(root), {0, 0}, {540, 960}, "9:16 at twice the size");
  // The width still gives a scale of 1, so the 165 extra pixels of height become 165 more canvas
  // units.
  engine::Camera::setScreenSize(540, 1125);
  expectRect(rectOf(root), {0, 0}, {540, 1125}, "19:9");
  expectRect(rectOf(top), {220, 1025}, {320, 1125}, "a node anchored at the top follows it");
}

TEST(AspectBand, BandsIncludeTheirUpperBound) {
  const std::pair<float, AspectBand> cases[] = {
      {0.45f, AspectBand::Tall19By9}, {0.48f, AspectBand::Tall19By9}, {0.481f, AspectBand::Tall18By9},
      {0.5f, AspectBand::Tall18By9},  {0.501f, AspectBand::Standard}, {0.5625f, AspectBand::Standard},
  };
  for (const auto& [aspect, band] : cases) EXPECT_EQ(engine::ui::aspectBandOf(aspect), band) << aspect;
}

TEST_F(RectTransformTest, ARowPlacesActiveChildrenInsideItsPaddingWithItsSpacing) {
  engine::Object* row = node("Row", canvas("Canvas"), {200, 100});  // (170, 430) to (370, 530)
  auto* group = row->addComponent<engine::ui::HorizontalLayoutGroup>();
  group->paddingLeft = 5;
  group->paddingTop = 10;
  group->spacing = 4;
  engine::Object* first = node("First", row, {30, 20});
  // An inactive child takes neither width nor spacing; if it counted, the second child would start
  // at 263 instead of 209.
  node("Hidden", row, {50, 20})->setActive(false);
  engine::Object* second = node("Second", row, {40, 30});
  expectRect(rectOf(first), {175, 500}, {205, 520}, "first");
  expectRect(rectOf(second), {209, 490}, {249, 520}, "second, after the spacing");
  // Inside the padding 195 units are free and the children need 30 + 4 + 40 = 74, so half of the
  // remaining 121 moves the first one to 175 + 60.5. Vertically it is centred between 430 and 520,
  // as the top padding still counts.
  group->childAlignment = "MiddleCenter";
  expectRect(rectOf(first), {235.5f, 465}, {265.5f, 485}, "centred first, in the middle of the row's height");
}

TEST_F(RectTransformTest, AColumnStacksChildrenFromTheTop) {
  engine::Object* column = node("Column", canvas("Canvas"), {200, 200});  // (170, 380) to (370, 580)
  auto* group = column->addComponent<engine::ui::VerticalLayoutGroup>();
  group->paddingTop = 8;
  group->paddingLeft = 2;
  group->spacing = 6;
  node("A", column, {50, 40});
  engine::Object* b = node("B", column, {50, 30});
  // From the top: 580 - 8 - 40 - 6 = 526 is the upper edge of the second child.
  expectRect(rectOf(b), {172, 496}, {222, 526}, "second row");
}

TEST_F(RectTransformTest, AGridFillsRowsOfItsColumnCount) {
  engine::Object* grid = node("Grid", canvas("Canvas"), {200, 200}, {0, 1}, {100, -100});  // (0, 760) to (200, 960)
  auto* group = grid->addComponent<engine::ui::GridLayoutGroup>();
  group->cellSize = {50, 50};
  group->spacing = {10, 5};
  group->constraintCount = 3;
  engine::Object* cells[4];
  // The nodes' own size of 1 by 1 must not show in the results, because the group's cellSize
  // replaces it.
  for (int i = 0; i < 4; ++i) cells[i] = node("Cell" + std::to_string(i), grid, {1, 1});
  expectRect(rectOf(cells[2]), {120, 910}, {170, 960}, "third cell");
  expectRect(rectOf(cells[3]), {0, 855}, {50, 905}, "fourth cell starts the second row");
  group->constraintCount = 0;  // as many as fit: 200 wide fits 3 cells of 50 with 10 between
  EXPECT_EQ(group->columns(200, 1), 3);
}

}  // namespace
