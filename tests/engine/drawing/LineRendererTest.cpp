/*
 * Checks that a line renderer paints strokes of the right width along its points, and that it
 * accepts texture settings for one texture name only. The stroke test goes through the headless
 * renderer and reads pixels, so it needs a camera in the scene; the others ask the component
 * directly. An alias of the same fixture serves a test of how turns about the vertical axis affect
 * a sprite's placement.
 */
#include <gtest/gtest.h>

#include "engine/drawing/Camera.h"
#include "engine/drawing/HeadlessRenderer.h"
#include "engine/drawing/LineRenderer.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/objects/Runtime.h"

namespace {

using engine::Rgba8;

class LineRendererTest : public ::testing::Test {
 protected:
  ~LineRendererTest() override { engine::Camera::setScreenSize(540, 960); }
  engine::Runtime runtime;

  // A camera of size 2 on 540 x 960: 240 pixels a unit, the origin at (270, 480).
  void addCamera() {
    auto* camera = engine::Object::create("camera")->addComponent<engine::Camera>();
    camera->orthographicSize = 2;
    camera->backgroundColor = {0, 0, 0, 1};
  }
};

TEST_F(LineRendererTest, APolylineIsDrawnAsThickStrokesThroughItsPoints) {
  addCamera();
  auto* line = engine::Object::create("Bolt")->addComponent<engine::LineRenderer>();
  // In pixels 0.1 * 240 = 24, so the stroke reaches 12 to each side: 10 pixels off is still
  // inside, 20 is not.
  line->width = 0.1f;
  line->color = {1, 1, 0, 1};
  line->setPositions({{-1, 0, 0}, {0, 0, 0}, {0, 1, 0}});
  engine::HeadlessRenderer image;
  image.drawScene(runtime);
  EXPECT_EQ(image.pixel(270 - 120, 480), (Rgba8{255, 255, 0, 255})) << "on the first stroke";
  EXPECT_EQ(image.pixel(270 - 120, 480 + 10), (Rgba8{255, 255, 0, 255})) << "within half its width";
  EXPECT_EQ(image.pixel(270, 480 - 120), (Rgba8{255, 255, 0, 255})) << "on the upright stroke";
  EXPECT_EQ(image.pixel(270 - 120, 480 + 20), (Rgba8{0, 0, 0, 255})) << "beside it";
  EXPECT_EQ(image.pixel(270 + 120, 480 - 120), (Rgba8{0, 0, 0, 255})) << "no stroke closes the polyline";
}

TEST_F(LineRendererTest, OnlyTheTextureOfItsOwnNameTakesScaleAndOffset) {
  auto* line = engine::Object::create("Bolt")->addComponent<engine::LineRenderer>();
  EXPECT_TRUE(line->setTextureScale("_MainTex", {2, 1}));
  // A refused name must leave the stored offset as it was, which the last check confirms.
  EXPECT_FALSE(line->setTextureOffset("_Other", {3, 3}));
  EXPECT_EQ(line->textureScale, (engine::Vec2{2, 1}));
  EXPECT_EQ(line->textureOffset, (engine::Vec2{0, 0}));
}

using RendererPlacementTest = LineRendererTest;

TEST_F(RendererPlacementTest, ATurnAboutTheVerticalAxisNarrowsASprite) {
  auto* parent = engine::Object::create("Coin");
  auto* child = engine::Object::create("Face", parent);
  auto* sprite = child->addComponent<engine::SpriteRenderer>();
  parent->localRotationY = 30;
  child->localRotationY = 30;
  // The turns of parent and child add up to 60 degrees, whose cosine is 0.5. Multiplying the two
  // cosines of 30 degrees would give 0.75 instead.
  EXPECT_NEAR(sprite->placement().scale.x, 0.5f, 1e-5f);
  EXPECT_FLOAT_EQ(sprite->placement().scale.y, 1);
}

}  // namespace
