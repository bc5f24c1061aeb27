#include <gtest/gtest.h>

#include "engine/objects/Component.h"
#include "engine/time/FrameDriver.h"
#include "engine/time/Routine.h"
#include "engine/objects/Runtime.h"

namespace {

// Counts its updates and says an update changes nothing.
struct Resting : engine::Component {
  int updates = 0;
  bool isAtRest() const override { return true; }
  void update() override { ++updates; }
};

engine::Routine waitThenNote(double seconds, std::int64_t* resumedAt) {
  co_await engine::WaitSeconds{seconds};
  *resumedAt = engine::Time::frameCount();
}

struct Outcome {
  std::int64_t resumedAt = 0;
  std::int64_t frames = 0;
  double time = 0;
  int updates = 0;
};

Outcome runWith(bool skipIdleFrames, bool alsoTweening) {
  engine::Runtime runtime;
  auto* resting = engine::Object::create("resting")->addComponent<Resting>();
  Outcome outcome;
  resting->startRoutine(waitThenNote(0.5, &outcome.resumedAt));
  if (alsoTweening) engine::tweens().moveLocal(*resting->object(), {1, 0, 0}, 2);
  engine::FrameDriver(runtime, skipIdleFrames).runFor(1);
  outcome.frames = runtime.clock().frameCount();
  outcome.time = runtime.clock().time();
  outcome.updates = resting->updates;
  return outcome;
}

TEST(FrameDriver, FramesThatOnlyWaitForTimeAreCountedNotStepped) {
  Outcome stepped = runWith(false, false), skipped = runWith(true, false);
  EXPECT_EQ(stepped.updates, 60);
  EXPECT_EQ(skipped.updates, 2) << "the first frame, where it starts, and the one the wait ends in";
  EXPECT_EQ(std::tie(skipped.resumedAt, skipped.frames, skipped.time),
            std::tie(stepped.resumedAt, stepped.frames, stepped.time));
  EXPECT_EQ(stepped.resumedAt, 30);
}

TEST(FrameDriver, SomethingMovingIsSteppedEveryFrame) {
  Outcome skipped = runWith(true, true);
  EXPECT_EQ(skipped.updates, 60);
  EXPECT_EQ(skipped.resumedAt, 30);
}

}  // namespace
