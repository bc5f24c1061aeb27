/*
 * Checks how screen pixels map to world units and back, how the shared screen size behaves, and
 * which camera counts as the main one. The screen size is static and would leak from one test into
 * the next, so the fixture puts 540 x 960 back both before and after each test. Cameras are made
 * as components on objects of the fixture's runtime, so deactivating or destroying such an object
 * also changes the answer of the main camera lookup.
 */
#include <gtest/gtest.h>

#include "engine/drawing/Camera.h"
#include "engine/objects/Runtime.h"

using engine::Camera;
using engine::Vec2;
using engine::Vec3;

namespace {

class CameraTest : public ::testing::Test {
 protected:
  void SetUp() override { Camera::setScreenSize(540, 960); }
  void TearDown() override { Camera::setScreenSize(540, 960); }
  Camera* makeCamera(const std::string& name, const std::string& tag = "") {
    auto* object = engine::Object::create(name);
    object->tag = tag;
    return object->addComponent<Camera>();
  }
  engine::Runtime runtime;
};

TEST_F(CameraTest, ScreenPixelsMapToTheWorldAndBack) {
  Camera* camera = makeCamera("cam");
  camera->object()->localPosition = {1, 2, -10};
  camera->orthographicSize = 4;  // 8 units over 960 pixels: 120 pixels a unit
  struct Case {
    Vec2 screen;
    Vec3 world;
  } cases[] = {
      {{270, 480}, {1, 2, 0}},         // the middle is the camera's position, at depth 0
      {{0, 0}, {-1.25f, 6, 0}},        // top left
      {{540, 960}, {3.25f, -2, 0}},    // bottom right: y goes down on screen, up in the world
      {{390, 360}, {2, 3, 0}},
  };
  // The last case lies 120 pixels right of the middle and 120 above it, so one unit each way from
  // (1, 2) gives (2, 3).
  for (const auto& c : cases) {
    Vec3 w = camera->screenToWorld(c.screen);
    EXPECT_NEAR(w.x, c.world.x, 1e-4f) << c.screen.x << "," << c.screen.y;
    EXPECT_NEAR(w.y, c.world.y, 1e-4f) << c.screen.x << "," << c.screen.y;
    EXPECT_EQ(w.z, 0);
    Vec2 back = camera->worldToScreen(w);
    EXPECT_NEAR(back.x, c.screen.x, 1e-3f);
    EXPECT_NEAR(back.y, c.screen.y, 1e-3f);
  }
}

TEST_F(CameraTest, AspectFollowsTheScreen) {
  Camera* camera = makeCamera("cam");
  EXPECT_FLOAT_EQ(camera->aspect(), 0.5625f);
  Camera::setScreenSize(480, 1000);
  EXPECT_FLOAT_EQ(camera->aspect(), 0.48f);
  // No size is set here: half the height is 5 and the aspect 0.48, so the right edge lies at 5 *
  // 0.48 = 2.4.
  EXPECT_NEAR(camera->screenToWorld({480, 500}).x, 2.4f, 1e-4f) << "half the width of a size-5 view";
}

TEST_F(CameraTest, AScreenSizeChangeIsToldOnlyWhenTheSizeChanges) {
  int told = 0;
  engine::ScopedConnection<> listening(Camera::OnScreenSizeChange, [&] { ++told; });
  // SetUp has already set this very size, so the listener must stay silent.
  Camera::setScreenSize(540, 960);
  EXPECT_EQ(told, 0);
  Camera::setScreenSize(480, 1000);
  Camera::setScreenSize(480, 1000);
  EXPECT_EQ(told, 1);
}

TEST_F(CameraTest, MainIsTheTaggedCameraElseTheFirstEnabled) {
  EXPECT_EQ(Camera::main(), nullptr);
  EXPECT_EQ(Camera::mainView().pixelHeight, 960);
  Camera* first = makeCamera("first");
  Camera* tagged = makeCamera("main", "MainCamera");
  EXPECT_EQ(Camera::main(), tagged);
  tagged->object()->setActive(false);
  EXPECT_EQ(Camera::main(), first);
  first->object()->destroy();
  // Carries out the pending destruction without running a frame.
  runtime.destroyPending();
  EXPECT_EQ(Camera::main(), nullptr);
}

}  // namespace
