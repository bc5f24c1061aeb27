/*
 * Checks that a FrameDriver which jumps over idle frames ends in the same state as one that steps
 * them all. Each scenario runs twice in new runtimes, once each way; frame numbers, time and
 * position must agree exactly, while the number of component updates shows how many frames were
 * really stepped. A wait, a moving object, a callback and an ending video each decide differently
 * which frames may be jumped.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/objects/Component.h"
#include "engine/platform/AdsService.h"
#include "engine/time/FrameDriver.h"
#include "engine/time/Routine.h"
#include "engine/objects/Runtime.h"

namespace {

// Counts its updates and says whether an update would change anything.
struct Counting : engine::Component {
  int updates = 0;
  // What isAtRest() answers; while it is true, this component does not keep the driver from
  // jumping frames.
  bool resting = true;
  // 0 means no busy update yet, and the first one found is kept.
  std::int64_t firstBusyUpdate = 0;
  bool isAtRest() const override { return resting; }
  void update() override {
    ++updates;
    if (!resting && !firstBusyUpdate) firstBusyUpdate = engine::Time::frameCount();
  }
};

// A coroutine copies its parameters into its frame, so the caller only has to keep the number
// pointed to alive until the wait ends.
engine::Routine waitThenNote(double seconds, std::int64_t* resumedAt) {
  co_await engine::WaitSeconds{seconds};
  *resumedAt = engine::Time::frameCount();
}

// What goes on in the runtime besides the wait of half a second, which is there in every case.
enum class Moving { Nothing, Tween, EndingTween, ValueTween, Busy };

struct Outcome {
  std::int64_t resumedAt = 0;
  std::int64_t tweenEndedAt = 0;
  std::int64_t frames = 0;
  double time = 0;
  float x = 0;
  int updates = 0;
};

// Builds a runtime of its own, runs it for one second and copies the results out before it is
// destroyed, so that two runs share nothing.
Outcome runWith(bool jumpClock, Moving moving) {
  engine::Runtime runtime;
  auto* counting = engine::Object::create("counting")->addComponent<Counting>();
  engine::Object& object = *counting->object();
  Outcome outcome;
  counting->startRoutine(waitThenNote(0.5, &outcome.resumedAt));
  auto noteEnd = [&outcome] { outcome.tweenEndedAt = engine::Time::frameCount(); };
  switch (moving) {
    case Moving::Nothing: break;
    // Lasts two seconds, longer than the run, so the object is still on its way when it is
    // measured.
    case Moving::Tween: engine::tweens().moveLocal(object, {1, 0, 0}, 2); break;
    case Moving::EndingTween: engine::tweens().moveLocal(object, {1, 0, 0}, 0.25f).onComplete(noteEnd); break;
    case Moving::ValueTween:
      // Makes the same move as Tween, but through a callback the driver cannot see into.
      engine::tweens().tweenValue(object, {}, {1, 0, 0}, 2, [&object](engine::Vec3 v) { object.localPosition = v; });
      break;
    case Moving::Busy: counting->resting = false; break;
  }
  engine::FrameDriver(runtime, jumpClock).runFor(1);
  outcome.frames = runtime.clock().frameCount();
  outcome.time = runtime.clock().time();
  outcome.x = object.localPosition.x;
  outcome.updates = counting->updates;
  return outcome;
}

// No tolerance, even for time and x: a jump has to arrive at the very same numbers. The updates
// are left out, being what may differ. The fixed 60 and 30 keep two runs that are wrong in the
// same way from passing.
void expectSameOutcome(const Outcome& jumped, const Outcome& stepped) {
  EXPECT_EQ(std::tie(jumped.resumedAt, jumped.tweenEndedAt, jumped.frames, jumped.time, jumped.x),
            std::tie(stepped.resumedAt, stepped.tweenEndedAt, stepped.frames, stepped.time, stepped.x));
  EXPECT_EQ(stepped.updates, 60);
  EXPECT_EQ(stepped.resumedAt, 30);
}

struct FrameCase {
  const char* name;
  Moving moving;
  // Updates expected when jumping, out of the 60 that stepping makes. For AMoveThatEnds they are
  // 3: frame 1, the frame the move ends in at 0.25 seconds, and frame 30, where the wait ends.
  int jumpedUpdates;
  const char* why;
};

class FrameDriverJump : public testing::TestWithParam<FrameCase> {};

TEST_P(FrameDriverJump, EndsAsSteppingEveryFrameEnds) {
  const FrameCase& c = GetParam();
  Outcome stepped = runWith(false, c.moving), jumped = runWith(true, c.moving);
  expectSameOutcome(jumped, stepped);
  EXPECT_EQ(jumped.updates, c.jumpedUpdates) << c.why;
}

INSTANTIATE_TEST_SUITE_P(
    FrameDriver, FrameDriverJump,
    testing::Values(FrameCase{"OnlyAWait", Moving::Nothing, 2, "the first frame, where it starts, and the one the wait ends in"},
                    FrameCase{"AMove", Moving::Tween, 2, "a move under way is carried on over the jumped frames"},
                    FrameCase{"AMoveThatEnds", Moving::EndingTween, 3, "the frame a move ends in runs its completion"},
                    FrameCase{"AValueTween", Moving::ValueTween, 60, "a value set through a callback may change anything"},
                    FrameCase{"SomethingBusy", Moving::Busy, 60, "a component not at rest is updated every frame"}),
    [](const testing::TestParamInfo<FrameCase>& info) { return std::string(info.param.name); });

TEST(FrameDriver, AMoveCarriedOverJumpedFramesStandsWhereSteppingLeavesIt) {
  Outcome stepped = runWith(false, Moving::Tween), jumped = runWith(true, Moving::Tween);
  // Halfway through a move of two seconds x is near 0.5, which shows that the move ran and has not
  // ended.
  EXPECT_GT(stepped.x, 0.4f);
  EXPECT_LT(stepped.x, 0.6f);
  EXPECT_EQ(jumped.x, stepped.x);
}

// The video's end answers in the frame's beginning: that frame is stepped, so what the answer
// changes is updated in it, as stepping every frame does.
std::int64_t firstUpdateAfterAVideo(bool jumpClock) {
  engine::Runtime runtime;
  engine::LocalAdsService ads;
  engine::AdsService::install(&ads);
  ads.initialize("test", true);
  auto* counting = engine::Object::create("counting")->addComponent<Counting>();
  ads.show("video", [counting](engine::ShowResult) { counting->resting = false; });
  engine::FrameDriver(runtime, jumpClock).runFor(engine::LocalAdsService::kVideoSeconds + 1);
  // The service is a local of this function, so the installed pointer must be cleared before it
  // goes.
  engine::AdsService::install(nullptr);
  return counting->firstBusyUpdate;
}

TEST(FrameDriver, TheFrameAVideoEndsInIsStepped) {
  const std::int64_t stepped = firstUpdateAfterAVideo(false);
  // Also rules out 0, the mark for never busy: without this line two runs that both missed the
  // video's end would count as equal.
  EXPECT_GT(stepped, 290);
  EXPECT_EQ(firstUpdateAfterAVideo(true), stepped);
}

}  // namespace
