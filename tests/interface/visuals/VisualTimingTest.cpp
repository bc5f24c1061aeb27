// Timing of the small behaviours that dress the board: twinkling stars, the dragon's shake, the
// slow turn, the random pictures and the crackling line.
#include <gtest/gtest.h>

#include "engine/drawing/Camera.h"
#include "engine/drawing/DrawList.h"
#include "engine/drawing/LineRenderer.h"
#include "engine/objects/Object.h"
#include "engine/objects/Runtime.h"
#include "engine/time/FrameDriver.h"
#include "engine/ui/Image.h"
#include "interface/visuals/BlinkingStars.h"
#include "effects/relays/CameraShakeOneShot.h"
#include "interface/visuals/Dragon.h"
#include "interface/visuals/ImageVariations.h"
#include "interface/visuals/LineProjectile.h"
#include "interface/visuals/RotateY.h"
#include "support/ScriptedRandom.h"

namespace {

// The driver refers to the runtime and is therefore declared after it. Random values come from the
// script, which makes each moment below exact.
class VisualTimingTest : public ::testing::Test {
 protected:
  engine::Runtime runtime;
  engine::FrameDriver driver{runtime, false};
  testsupport::ScriptedRandom random;
};

TEST_F(VisualTimingTest, AStarDrawnAfterThePauseShinesForTheDelayThenTheNextPauseBegins) {
  auto* sky = engine::Object::create("Sky");
  std::vector<engine::Object*> stars{engine::Object::create("A", sky), engine::Object::create("B", sky)};
  // The first pause lasts 3 s and the second 2 s; the 1 drawn between them picks star B.
  random.floats = {3.0f, 2.0f};
  random.ints = {1};
  // Inactive until the stars are listed, because activation puts them all out and begins the first
  // pause.
  sky->setActive(false);
  auto* blinking = sky->addComponent<interface::BlinkingStars>();
  for (auto* star : stars) blinking->stars.push_back({star->name, engine::Handle<engine::Object>(star)});
  sky->setActive(true);
  EXPECT_FALSE(stars[0]->activeSelf());
  EXPECT_FALSE(stars[1]->activeSelf());

  driver.runFor(2.9);
  EXPECT_FALSE(stars[1]->activeSelf()) << "still in the first pause";
  driver.runFor(0.2);
  EXPECT_TRUE(stars[1]->activeSelf());
  EXPECT_FALSE(stars[0]->activeSelf());
  // At 4.1 s in all, star B has shone for its delay and is out, and the second pause has already
  // taken the last float.
  driver.runFor(1.0);
  EXPECT_FALSE(stars[1]->activeSelf()) << "out after the delay, the second pause drawn";
  EXPECT_TRUE(random.floats.empty());
  // The next star is drawn only when the pause ends, so the index can still be supplied here; 0
  // picks star A.
  random.ints = {0};
  driver.runFor(2.0);
  EXPECT_TRUE(stars[0]->activeSelf());
}

TEST_F(VisualTimingTest, ADragonShakesTheMainCamera) {
  auto* cameraObject = engine::Object::create("Main Camera");
  // The tag marks this as the main camera, the one the dragon shakes; the shake component sits on
  // the same object.
  cameraObject->tag = "MainCamera";
  cameraObject->addComponent<engine::Camera>();
  cameraObject->addComponent<effects::CameraShakeOneShot>();
  auto* dragon = engine::Object::create("Dragon")->addComponent<interface::Dragon>();
  random.floats = {1.0f};
  // No frame is stepped after the call, so the jolt has to come from the event itself.
  dragon->CameraShakeEvent();
  EXPECT_FLOAT_EQ(cameraObject->localPosition.y, 0.1f) << "the first jolt is at once";
}

TEST_F(VisualTimingTest, RotateYTurnsOneDegreeASecond) {
  auto* spinning = engine::Object::create("Coin");
  spinning->addComponent<interface::RotateY>();
  driver.runFor(3.0);
  // The tolerance of 0.02 covers one frame more or less, which at 60 frames a second turns the
  // coin by about 0.017 degrees.
  EXPECT_NEAR(spinning->localRotationY, 3.0f, 0.02f);
}

TEST_F(VisualTimingTest, ImageVariationsShowsTheDrawnSprite) {
  auto* picture = engine::Object::create("Picture");
  auto* image = picture->addComponent<engine::ui::Image>();
  picture->addComponent<interface::ImageVariations>()->images = {"Cloud1", "Cloud2", "Cloud3"};
  random.ints = {2};
  driver.step();
  EXPECT_EQ(image->sprite, "Cloud3");
  // The upper bound of the draw is the length of the list and is itself excluded, so 2 is the last
  // of the three pictures.
  EXPECT_EQ(random.lastIntBound, 3);
}

TEST_F(VisualTimingTest, ALineCracklesOnlyOnceItsTimeOutIsPassedBetweenItsExactEnds) {
  auto* a = engine::Object::create("A");
  auto* b = engine::Object::create("B");
  b->localPosition = {10, 0, 0};
  auto* bolt = engine::Object::create("Bolt");
  auto* line = bolt->addComponent<engine::LineRenderer>();
  auto* projectile = bolt->addComponent<interface::LineProjectile>();
  projectile->transformPointA = {"A", engine::Handle<engine::Object>(a)};
  projectile->transformPointB = {"B", engine::Handle<engine::Object>(b)};
  projectile->randomness = 0.5f;
  projectile->timerTimeOut = 0.06f;
  // At 60 frames a second three frames make 0.05 s, still short of 0.06; the fourth, at about
  // 0.067, passes it.
  driver.step(3);
  // Five points are two ends and three inner ones. They are there before the first crackle but
  // still at zero.
  ASSERT_EQ(line->positionCount(), 5);
  EXPECT_EQ(line->positions[4], (engine::Vec3{})) << "no crackle before the time-out";

  // The offset with the last randomness, then x, y, z of the three inner points.
  random.floats = {0.5f, 0.1f, -0.1f, 0, 0.1f, -0.1f, 0, 0.1f, -0.1f, 0};
  driver.step();
  EXPECT_EQ(line->positions[0], (engine::Vec3{0, 0, 0}));
  EXPECT_EQ(line->positions[4], (engine::Vec3{10, 0, 0}));
  // The inner points divide the line into quarters at x = 2.5, 5 and 7.5, and each is then moved
  // by its own draws: 2.5 + 0.1 = 2.6 and 0 - 0.1 = -0.1. The ends get no offset, so the line
  // stays attached to A and B.
  EXPECT_EQ(line->positions[1], (engine::Vec3{2.6f, -0.1f, 0}));
  EXPECT_EQ(line->positions[2], (engine::Vec3{5.1f, -0.1f, 0}));
  EXPECT_EQ(line->positions[3], (engine::Vec3{7.6f, -0.1f, 0}));
  // The length is 10, so the texture repeats 10 / 5 = 2 times.
  EXPECT_EQ(line->textureScale, (engine::Vec2{2, 1})) << "a fifth of the length";
  EXPECT_EQ(line->textureOffset, (engine::Vec2{0.5f, 1}));
  // The crackle itself changes the randomness from 0.5 to 0.2, after the texture offset was drawn
  // with the old value.
  EXPECT_FLOAT_EQ(projectile->randomness, 0.2f);
  EXPECT_FLOAT_EQ(projectile->timer, 0);

  const auto frame = engine::DrawList::build(runtime);
  int strokes = 0;
  // A comparison adds 1 when true, so this counts the line items: five points are joined by four
  // strokes.
  for (const auto& item : frame.items()) strokes += item.kind == engine::DrawKind::Line;
  EXPECT_EQ(strokes, 4);
  // The timer restarted at 0 and the script is empty, so a crackle within these three frames would
  // ask for a draw that is not there.
  driver.step(3);  // the next crackle is a time-out away
}

}  // namespace
