/*
 * Checks when routines run, wait and stop, by having them write into a log whose entries carry the
 * frame number. A routine runs at once up to its first wait and goes on in later frames as the
 * driver steps; frame 0 is the time before the first step. The tests compare whole logs, so the
 * order of resumption counts as much as the frame. Stops are seen through a guard local to the
 * routine, which writes when the routine's frame is destroyed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/Component.h"
#include "engine/time/FrameDriver.h"
#include "engine/time/Routine.h"
#include "engine/objects/Runtime.h"

using engine::NextFrame;
using engine::Object;
using engine::Routine;
using engine::RoutineHandle;
using engine::WaitSeconds;
using engine::WaitUntil;
using engine::WaitWhile;

namespace {

// Adds nothing of its own: routines are started on a component, so the tests need one.
struct Owner : engine::Component {};

// Runs the destructor of a routine local: shows when a frame is destroyed.
struct Guard {
  // Written to in the destructor, so the vector must outlive the routine's frame.
  std::vector<std::string>* log;
  ~Guard() { log->push_back("guard released"); }
};

class RoutineTest : public ::testing::Test {
 public:
  std::vector<std::string> log;  // outlives the runtime, whose end destroys routine frames
  engine::Runtime runtime;
  engine::FrameDriver driver{runtime};
  Object* object = Object::create("owner");
  Owner* owner = object->addComponent<Owner>();

  // Stamps the entry with the current frame: "begin@0" was written before any step.
  void note(const std::string& what) {
    log.push_back(what + "@" + std::to_string(runtime.clock().frameCount()));
  }
};

TEST_F(RoutineTest, RunsSynchronouslyUpToItsFirstWait) {
  // Captures nothing and takes the fixture as a parameter. A coroutine's frame keeps copies of its
  // parameters, but captures stay in the lambda object, which may be gone when the routine
  // resumes.
  auto body = [](RoutineTest* t) -> Routine {
    t->note("begin");
    co_await NextFrame{};
    t->note("after next frame");
  };
  owner->startRoutine(body(this));
  EXPECT_EQ(log, (std::vector<std::string>{"begin@0"}));
  driver.step();
  EXPECT_EQ(log.back(), "after next frame@1");
}

TEST_F(RoutineTest, WaitWhileAndUntilDoNotSuspendWhenAlreadySatisfied) {
  bool busy = false;
  auto body = [](RoutineTest* t, bool* busy) -> Routine {
    co_await WaitWhile{[busy] { return *busy; }};
    t->note("while passed");
    co_await WaitUntil{[busy] { return !*busy; }};
    t->note("until passed");
    *busy = true;
    co_await WaitWhile{[busy] { return *busy; }};
    t->note("while ended");
  };
  owner->startRoutine(body(this, &busy));
  EXPECT_EQ(log, (std::vector<std::string>{"while passed@0", "until passed@0"}));
  // The third wait began with busy set, so frames 1 to 3 add nothing; the flag is cleared before
  // frame 4, which ends the wait.
  driver.step(3);
  EXPECT_EQ(log.size(), 2u);
  busy = false;
  driver.step();
  EXPECT_EQ(log.back(), "while ended@4");
}

// The expected frame is seconds * 60 / timeScale rounded up, and at least 1: 0.03 gives 1.8, so
// frame 2; 0.5 at half speed gives 60.
struct SecondsCase {
  double seconds;
  double timeScale;
  int expectedFrame;  // the frame at 60 per second on which the wait ends (0 = never in 120)
};

class WaitSecondsTest : public RoutineTest, public ::testing::WithParamInterface<SecondsCase> {};

TEST_P(WaitSecondsTest, EndsOnTheFirstFrameWhereScaledTimeSuffices) {
  const auto c = GetParam();
  runtime.clock().setTimeScale(c.timeScale);
  auto body = [](RoutineTest* t, double s) -> Routine {
    co_await WaitSeconds{s};
    t->note("done");
  };
  owner->startRoutine(body(this, c.seconds));
  // Twice the longest wait of the table, so a wait that should never end has had time to show
  // itself.
  driver.step(120);
  if (c.expectedFrame == 0) EXPECT_TRUE(log.empty());
  else EXPECT_EQ(log, (std::vector<std::string>{"done@" + std::to_string(c.expectedFrame)}));
}

INSTANTIATE_TEST_SUITE_P(Table, WaitSecondsTest,
                         ::testing::Values(SecondsCase{0.0, 1, 1},   // at least one frame
                                           SecondsCase{0.03, 1, 2},  // 0.0333 >= 0.03
                                           SecondsCase{0.05, 1, 3},  // exact sums: no drift
                                           SecondsCase{0.6, 1, 36},
                                           SecondsCase{1.0, 1, 60},
                                           SecondsCase{0.5, 0.5, 60},
                                           SecondsCase{0.1, 0, 0}));  // paused clock

TEST_F(RoutineTest, StopsWithItsOwnerDestroyedOrDeactivated) {
  auto body = [](RoutineTest* t, std::string name) -> Routine {
    Guard guard{&t->log};
    for (;;) {
      co_await NextFrame{};
      t->note(name);
    }
  };
  owner->startRoutine(body(this, "tick"));
  driver.step();
  // The frame is destroyed within this call: the guard's entry is there before the next step.
  object->setActive(false);
  EXPECT_EQ(log, (std::vector<std::string>{"tick@1", "guard released"}));
  driver.step();
  // Being active again does not bring the old routine back. A new one is started, and the log
  // below has a single tick for frame 3.
  object->setActive(true);
  owner->startRoutine(body(this, "tick"));
  log.clear();
  // Unlike deactivation, this takes effect later: the routine still gets its turn in the coming
  // frame before it is released.
  object->destroy();
  driver.step();
  EXPECT_EQ(log, (std::vector<std::string>{"tick@3", "guard released"}))
      << "runs in the frame its owner is destroyed at, then stops";
}

TEST_F(RoutineTest, StartingOnAnInactiveObjectDoesNothing) {
  object->setActive(false);
  auto body = [](RoutineTest* t) -> Routine {
    t->note("ran");
    co_return;
  };
  // Calling body(this) only creates the routine and startRoutine is what runs it, so here not even
  // its first line is reached.
  EXPECT_FALSE(owner->startRoutine(body(this)).running());
  EXPECT_TRUE(log.empty());
}

TEST_F(RoutineTest, StoppingItselfTakesEffectAtTheNextWait) {
  RoutineHandle self;
  auto body = [](RoutineTest* t, Owner* owner) -> Routine {
    Guard guard{&t->log};
    co_await NextFrame{};
    // The routine is executing at this moment, so its frame cannot be destroyed under it. The stop
    // is carried out when it reaches its next wait.
    owner->stopAllRoutines();
    t->note("still running after stop");
    co_await NextFrame{};
    t->note("never");
  };
  self = owner->startRoutine(body(this, owner));
  driver.step(3);
  EXPECT_EQ(log, (std::vector<std::string>{"still running after stop@1", "guard released"}));
  EXPECT_FALSE(self.running());
}

TEST_F(RoutineTest, ANestedStopOfTheRunningCallerIsDeferred) {
  // A starts B synchronously; B stops A while A's frame is on the stack.
  RoutineHandle a;
  // Takes the handle by pointer because it is assigned only after the outer routine has been
  // started.
  auto inner = [](RoutineTest* t, RoutineHandle* a, Owner* owner) -> Routine {
    owner->stopRoutine(*a);
    t->note("inner stopped outer");
    co_return;
  };
  auto outer = [](RoutineTest* t, RoutineHandle* a, Owner* owner, decltype(inner) inner) -> Routine {
    Guard guard{&t->log};
    // Needed for the handle too: startRoutine returns at this first wait, the test stores the
    // result in a, and the inner routine reads it in frame 1.
    co_await NextFrame{};
    owner->startRoutine(inner(t, a, owner));
    t->note("outer goes on to its wait");
    co_await NextFrame{};
    t->note("never");
  };
  a = owner->startRoutine(outer(this, &a, owner, inner));
  driver.step(3);
  EXPECT_EQ(log, (std::vector<std::string>{"inner stopped outer@1", "outer goes on to its wait@1",
                                            "guard released"}));
}

TEST_F(RoutineTest, ResumeOrderFollowsWhenEachWaitBegan) {
  auto body = [](RoutineTest* t, std::string name, int firstWaitFrames) -> Routine {
    // The late starter is started first but begins its timed wait in frame 1, the others in frame
    // 0. As 0.1 seconds is six frames, they end in 6 and it ends in 7; the two that tie resume in
    // the order they began to wait.
    for (int i = 0; i < firstWaitFrames; ++i) co_await NextFrame{};
    co_await WaitSeconds{0.1};
    t->note(name);
  };
  owner->startRoutine(body(this, "late starter", 1));
  owner->startRoutine(body(this, "second", 0));
  owner->startRoutine(body(this, "third", 0));
  driver.step(10);
  EXPECT_EQ(log, (std::vector<std::string>{"second@6", "third@6", "late starter@7"}));
}

TEST_F(RoutineTest, ARoutineStartedDuringTheResumePhaseWaitsForTheNextFrame) {
  auto child = [](RoutineTest* t) -> Routine {
    t->note("child begins");
    co_await NextFrame{};
    t->note("child resumes");
  };
  auto parent = [](RoutineTest* t, Owner* owner, decltype(child) child) -> Routine {
    co_await NextFrame{};
    // Happens while the waits of frame 1 are being resumed. The child's own wait, begun in that
    // same frame, must not be served in it, or the child would resume at 1 instead of 2.
    owner->startRoutine(child(t));
  };
  owner->startRoutine(parent(this, owner, child));
  driver.step(2);
  EXPECT_EQ(log, (std::vector<std::string>{"child begins@1", "child resumes@2"}));
}

}  // namespace
