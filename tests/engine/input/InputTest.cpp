/*
 * Queues finger, mouse and back key events and checks what the input state shows frame after
 * frame. Queued events stay pending until the driver steps a frame, which turns them into phases;
 * a finger shows one phase per frame, so events that do not fit wait for a later one. The state is
 * static and shared, and the creation of a runtime resets it, which gives each test a fresh start
 * through the fixture.
 */
#include <gtest/gtest.h>

#include "engine/time/FrameDriver.h"
#include "engine/input/Input.h"
#include "engine/objects/Runtime.h"

using engine::Input;
using engine::TouchPhase;
using Event = engine::Input::Event;

namespace {

class InputTest : public ::testing::Test {
 protected:
  // One step takes in the queued events, so the checks after it see the state of that frame.
  void frame() { driver.step(); }
  std::vector<std::pair<int, TouchPhase>> touches() const {
    std::vector<std::pair<int, TouchPhase>> seen;
    for (const auto& t : Input::touches()) seen.emplace_back(t.fingerId, t.phase);
    return seen;
  }
  using Seen = std::vector<std::pair<int, TouchPhase>>;
  engine::Runtime runtime;
  engine::FrameDriver driver{runtime};
};

TEST_F(InputTest, FingersGoThroughTheirPhasesOnePerFrame) {
  Input::queueFinger(0, {10, 20}, Event::Down);
  Input::queueFinger(0, {12, 20}, Event::Move);  // moved in the frame it began: still Began
  EXPECT_TRUE(Input::hasPending());
  frame();
  EXPECT_EQ(touches(), (Seen{{0, TouchPhase::Began}}));
  EXPECT_EQ(Input::touches()[0].position, (engine::Vec2{12, 20}));
  frame();
  EXPECT_EQ(touches(), (Seen{{0, TouchPhase::Stationary}}));
  Input::queueFinger(1, {50, 50}, Event::Down);
  Input::queueFinger(0, {15, 25}, Event::Move);
  frame();
  EXPECT_EQ(touches(), (Seen{{0, TouchPhase::Moved}, {1, TouchPhase::Began}})) << "in the order they went down";
  Input::queueFinger(0, {15, 25}, Event::Up);
  Input::queueFinger(1, {50, 50}, Event::Cancel);
  frame();
  EXPECT_EQ(touches(), (Seen{{0, TouchPhase::Ended}, {1, TouchPhase::Canceled}}));
  // Ended and canceled fingers are shown for one frame and then drop out of the list.
  frame();
  EXPECT_TRUE(touches().empty());
}

TEST_F(InputTest, APressAndReleaseInOneFrameAreSpreadOverTwo) {
  Input::queueFinger(3, {1, 1}, Event::Down);
  Input::queueFinger(3, {1, 1}, Event::Up);
  // A second press of the same finger has to wait for the first release to be shown, so three
  // events take three frames: began, ended, began.
  Input::queueFinger(3, {2, 2}, Event::Down);
  frame();
  EXPECT_EQ(touches(), (Seen{{3, TouchPhase::Began}}));
  frame();
  EXPECT_EQ(touches(), (Seen{{3, TouchPhase::Ended}}));
  frame();
  EXPECT_EQ(touches(), (Seen{{3, TouchPhase::Began}}));
  EXPECT_EQ(Input::touches()[0].position, (engine::Vec2{2, 2}));
  EXPECT_FALSE(Input::hasPending());
}

TEST_F(InputTest, MouseButtonDownHeldAndUp) {
  struct Expect {
    bool down, held, up;
  };
  // Queues a press and a release together; as with fingers, they show in two successive frames.
  Input::tap({100, 200});
  std::vector<Expect> frames{{true, true, false}, {false, false, true}, {false, false, false}};
  for (std::size_t i = 0; i < frames.size(); ++i) {
    frame();
    EXPECT_EQ(Input::mouseButtonDown(), frames[i].down) << "frame " << i;
    EXPECT_EQ(Input::mouseButton(), frames[i].held) << "frame " << i;
    EXPECT_EQ(Input::mouseButtonUp(), frames[i].up) << "frame " << i;
  }
  // The position stays readable after the release.
  EXPECT_EQ(Input::mousePosition(), (engine::Vec2{100, 200}));
  EXPECT_TRUE(touches().empty()) << "the mouse is not a finger of the platform";

  Input::queueMouse({5, 5}, Event::Up);  // a release without a press is nothing
  frame();
  EXPECT_FALSE(Input::mouseButtonUp());
}

TEST_F(InputTest, MultiTouchOffShowsOnlyTheFirstFinger) {
  Input::setMultiTouchEnabled(false);
  Input::queueFinger(4, {0, 0}, Event::Down);
  Input::queueFinger(7, {0, 0}, Event::Down);
  frame();
  EXPECT_EQ(touches(), (Seen{{4, TouchPhase::Began}}));
  // No frame runs in between: the second finger was tracked all along and only hidden, so it shows
  // again at once.
  Input::setMultiTouchEnabled(true);
  EXPECT_EQ(touches().size(), 2u);
}

TEST_F(InputTest, BackKeyLastsOneFrameAndANewRuntimeStartsClean) {
  Input::queueBack();
  frame();
  EXPECT_TRUE(Input::backPressed());
  frame();
  EXPECT_FALSE(Input::backPressed());

  Input::queueFinger(0, {0, 0}, Event::Down);
  frame();
  Input::setMultiTouchEnabled(false);
  // Made while a finger is down and multi-touch is off, to show that a new runtime clears both.
  engine::Runtime next;
  EXPECT_TRUE(Input::touches().empty());
  EXPECT_TRUE(Input::multiTouchEnabled());
}

}  // namespace
