/*
 * Checks the easing curves by themselves, then tweens driven frame by frame on one object.
 * Durations are turned into counts of frames at 60 a second, and each test steps past the end to
 * see that nothing moves or completes again.
 */
#include <gtest/gtest.h>

#include "engine/time/Ease.h"
#include "engine/time/FrameDriver.h"
#include "engine/objects/Runtime.h"

using engine::Ease;
using engine::Object;
using engine::Vec3;

TEST(Ease, CurvesStartAtZeroAndEndAtOneExceptPunch) {
  for (Ease e : {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, Ease::OutExpo, Ease::OutBounce}) {
    EXPECT_FLOAT_EQ(engine::applyEase(e, 0), 0);
    EXPECT_FLOAT_EQ(engine::applyEase(e, 1), 1);
  }
  // OutQuad is 1 - (1 - t)^2, so it has covered three quarters of the way at half time.
  EXPECT_FLOAT_EQ(engine::applyEase(Ease::OutQuad, 0.5f), 0.75f);
  // A punch is an offset from the start, so it has to end at 0 for the object to come back.
  EXPECT_FLOAT_EQ(engine::applyEase(Ease::Punch, 1), 0);
  float lowest = 0, highest = 0;
  for (int i = 1; i < 100; ++i) {
    float v = engine::applyEase(Ease::Punch, i / 100.0f);
    lowest = std::min(lowest, v);
    highest = std::max(highest, v);
  }
  EXPECT_LT(lowest, -0.3f) << "a punch swings both ways about the start";
  EXPECT_GT(highest, 0.8f);
}

class TweensTest : public ::testing::Test {
 protected:
  engine::Runtime runtime;
  engine::FrameDriver driver{runtime};
  Object* board = Object::create("board");
};

TEST_F(TweensTest, MoveEndsOnTargetAndCompletesOnce) {
  int completions = 0;
  engine::tweens().moveLocal(*board, {0, -3.5f, 0}, 0.6f).ease(Ease::OutQuad).onComplete([&] { ++completions; });
  // 0.6 seconds is 36 frames. After 18 of them OutQuad stands at 0.75, so y is near -2.625.
  driver.step(18);
  EXPECT_TRUE(engine::tweens().isTweening(*board));
  EXPECT_NEAR(board->localPosition.y, -3.5f * 0.75f, 1e-4);
  driver.step(18);
  // Compared exactly: the end is the target itself, with no rounding left over from the steps.
  EXPECT_EQ(board->localPosition, (Vec3{0, -3.5f, 0}));
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(engine::tweens().isTweening(*board));
  driver.step(5);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweensTest, PunchScaleReturnsToTheStart) {
  board->localScale = {1, 1, 1};
  engine::tweens().punchScale(*board, {0.3f, 0.3f, 0}, 0.5f);
  driver.step(5);
  EXPECT_NE(board->localScale, (Vec3{1, 1, 1}));
  // The punch takes 30 frames; 45 in all carry it well past its end.
  driver.step(40);
  EXPECT_EQ(board->localScale, (Vec3{1, 1, 1}));
}

TEST_F(TweensTest, CancelAndDestroyStopQuietly) {
  bool completed = false;
  engine::tweens().moveLocal(*board, {5, 0, 0}, 1).onComplete([&] { completed = true; });
  engine::tweens().scale(*board, {2, 2, 2}, 1);
  driver.step(10);
  // Ends the move and the scale together, and neither runs a completion.
  engine::tweens().cancelAll(*board);
  EXPECT_FALSE(engine::tweens().isTweening(*board));
  Vec3 stoppedAt = board->localPosition;
  // More than the 60 frames the move would have needed, so a tween still alive would show.
  driver.step(100);
  EXPECT_EQ(board->localPosition, stoppedAt);

  Object* other = Object::create("other");
  engine::tweens().moveLocal(*other, {5, 0, 0}, 1).onComplete([&] { completed = true; });
  other->destroy();
  driver.step(100);
  EXPECT_FALSE(completed);
  EXPECT_EQ(engine::tweens().count(), 0u);
}

namespace {

// A setter that starts another tween on each step must not disturb the one it belongs to.
TEST_F(TweensTest, AValueTweenHandsEachStepToItsSetterAndEndsOnTarget) {
  std::vector<Vec3> steps;
  int completions = 0;
  engine::tweens()
      .tweenValue(*board, {-100, 5, 0}, {0, 5, 0}, 0.5f,
                  [&](Vec3 v) {
                    steps.push_back(v);
                    // Adds a tween while the running one is in the middle of its step, so the
                    // stored tweens change under the call in progress.
                    engine::tweens().scale(*board, {1, 1, 1}, 1);
                  })
      .ease(Ease::OutExpo)
      .onComplete([&] { ++completions; });
  driver.step(40);
  // 0.5 seconds at 60 frames a second makes 30 steps.
  ASSERT_GE(steps.size(), 30u);
  // The first value handed over has already moved on; the start itself is not passed to the
  // setter.
  EXPECT_GT(steps.front().x, -100);
  EXPECT_EQ(steps.back(), (Vec3{0, 5, 0}));
  EXPECT_EQ(completions, 1);
  EXPECT_EQ(board->localPosition, (Vec3{})) << "the object's own position is left alone";
}

}  // namespace
