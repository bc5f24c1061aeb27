/*
 * Asks which box colliders lie under a point and in which order they are reported. Boxes are
 * components on objects, so their place, turn and stretch come from the whole chain of parents and
 * are read at the time of the query. Objects nearer the camera come first, and at equal depth the
 * newer one does. Disabling, deactivating or asking for destruction takes a collider out at once,
 * although the object itself goes only when the frame ends.
 */
#include <gtest/gtest.h>

#include "engine/input/BoxCollider2D.h"
#include "engine/time/FrameDriver.h"
#include "engine/input/Physics2D.h"
#include "engine/objects/Runtime.h"

using engine::BoxCollider2D;
using engine::Object;
using engine::Physics2D;

namespace {

class Physics2DTest : public ::testing::Test {
 protected:
  BoxCollider2D* box(const std::string& name, engine::Vec3 position, Object* parent = nullptr) {
    auto* object = Object::create(name, parent);
    object->localPosition = position;
    return object->addComponent<BoxCollider2D>();
  }
  std::vector<std::string> hitNames(engine::Vec2 point) const {
    std::vector<std::string> names;
    for (auto* c : Physics2D::overlapPoint(point)) names.push_back(c->object()->name);
    return names;
  }
  engine::Runtime runtime;
  engine::FrameDriver driver{runtime};
};

TEST_F(Physics2DTest, PointsHitBoxesThroughTheirTransform) {
  Object* board = Object::create("board");
  board->localPosition = {10, 0, 0};
  board->localScale = {0.5f, 0.5f, 1};
  // The centre is 10 + 0.5 * 2 = 11 across, and the box ends at 11.25, so 11.24 hits and 11.3
  // misses.
  box("square", {2, 2, 0}, board);  // world centre (11, 1), half a unit wide
  auto* wide = box("wide", {0, 10, 0});
  wide->size = {4, 1};
  wide->offset = {1, 0};  // covers x in [-1, 3]
  auto* turned = box("turned", {0, -10, 0});
  turned->size = {4, 1};
  turned->object()->localRotation = 90;  // now tall: y in [-12, -8]

  // Points exactly on an edge count as hits: (-1, 10) lies on the left edge of "wide" and (3,
  // 10.5) on its corner.
  struct Case {
    engine::Vec2 point;
    std::vector<std::string> hits;
  } cases[] = {
      {{11, 1}, {"square"}},        {{11.24f, 1.24f}, {"square"}}, {{11.3f, 1}, {}},
      {{-1, 10}, {"wide"}},         {{3, 10.5f}, {"wide"}},        {{-1.1f, 10}, {}},
      {{0, -11.9f}, {"turned"}},    {{1.5f, -10}, {}},
  };
  for (const auto& c : cases) EXPECT_EQ(hitNames(c.point), c.hits) << c.point.x << "," << c.point.y;
}

TEST_F(Physics2DTest, CornersOfTurnedAndStretchedBoxesAreHit) {
  Object* board = Object::create("board");
  board->localScale = {3, 0.5f, 1};
  // A turned child under an unevenly scaled parent comes out skewed, so a test against an upright
  // or merely turned rectangle would fail at the corners.
  board->localRotation = 30;
  auto* piece = box("piece", {1, 2, 0}, board);
  piece->object()->localRotation = 60;
  piece->object()->localScale = {0.5f, 4, 1};
  piece->size = {1, 2};
  piece->offset = {2, -1};
  // The box spans x from 1.5 to 2.5 and y from -2 to 0 in its own space; the four points lie 0.01
  // inside its corners.
  for (float x : {1.51f, 2.49f})
    for (float y : {-1.99f, -0.01f}) {
      engine::Vec3 inside = piece->object()->transformPoint({x, y, 0});
      EXPECT_EQ(hitNames({inside.x, inside.y}), std::vector<std::string>{"piece"}) << x << "," << y;
      // Steps 0.05 outwards along x, to 1.46 or 2.54, which is just past the side.
      engine::Vec3 outside = piece->object()->transformPoint({x + (x < 2 ? -0.05f : 0.05f), y, 0});
      EXPECT_EQ(hitNames({outside.x, outside.y}), std::vector<std::string>{}) << x << "," << y;
    }
}

TEST_F(Physics2DTest, TopmostFirstAndOnlyLiveColliders) {
  box("square", {0, 0, 0});
  box("character", {0, 0, 0});   // newer, same depth: on top
  box("noClickZone", {0, 0, -1});  // nearer the camera
  box("off", {0, 0, 0})->setEnabled(false);
  box("hidden", {0, 0, 0})->object()->setActive(false);
  // Scaled to nothing, the box has no area left to hit.
  box("flat", {0, 0, 0})->object()->localScale = {0, 0, 1};
  box("gone", {0, 0, 0})->object()->destroy();
  EXPECT_EQ(hitNames({0.1f, 0.1f}), (std::vector<std::string>{"noClickZone", "character", "square"}));
}

TEST_F(Physics2DTest, CollidersCountFromWhenTheyAreEnabledUntilTheyAreDisabledOrGone) {
  Object* board = Object::create("board");
  box("square", {0, 0, 0}, board);
  auto* loot = box("loot", {0, 0, 0});
  auto* hint = box("hint", {0, 0, 0});
  hint->setEnabled(false);
  EXPECT_EQ(hitNames({0, 0}), (std::vector<std::string>{"loot", "square"}));

  hint->setEnabled(true);
  board->setActive(false);
  EXPECT_EQ(hitNames({0, 0}), (std::vector<std::string>{"hint", "loot"}));

  // The square is enabled after the hint here but is still listed below it: creation decides the
  // order, not the latest enabling.
  board->setActive(true);
  loot->object()->localPosition = {5, 0, 0};
  EXPECT_EQ(hitNames({0, 0}), (std::vector<std::string>{"hint", "square"})) << "a moved collider is hit where it is";

  board->destroy();
  hint->destroy();
  EXPECT_EQ(hitNames({0, 0}), std::vector<std::string>{}) << "what waits for destruction is hit no more";
  // The end of this frame destroys the board with its square and the hint, so the runtime's
  // collider list keeps the loot alone.
  driver.step();
  EXPECT_EQ(hitNames({5, 0}), std::vector<std::string>{"loot"});
  EXPECT_EQ(runtime.colliders().items(), std::vector<BoxCollider2D*>{loot});
}

}  // namespace
