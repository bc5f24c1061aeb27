/*
 * Feeds queued mouse and finger events to InputManager and compares the touches its listeners
 * receive, frame by frame. The mouse arrives as finger 10, while fingers keep the number they were
 * queued with. The fixture registers one listener, and Frame returns the calls made in a single
 * step, so each expectation covers exactly one frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/drawing/Camera.h"
#include "engine/time/FrameDriver.h"
#include "engine/input/Input.h"
#include "engine/objects/Object.h"
#include "engine/objects/Runtime.h"
#include "services/InputManager.h"

using engine::Input;
using Event = engine::Input::Event;

namespace {

// Writes "name:phase finger" for every touch it is handed.
struct RecordingListener : services::IInputListener {
  std::string name;
  std::vector<std::string>* calls = nullptr;
  // Kept apart from the call strings and not emptied by Frame, so the last entry is the position
  // of the latest touch in the whole test.
  std::vector<engine::Vec3> positions;
  void record(const char* phase, int finger, engine::Vec3 at) {
    calls->push_back(name + ":" + phase + " " + std::to_string(finger));
    positions.push_back(at);
  }
  void OnTouchBegan(int finger, engine::Vec3 at) override { record("began", finger, at); }
  void OnTouchMoved(int finger, engine::Vec3 at) override { record("moved", finger, at); }
  void OnTouchCanceled(int finger, engine::Vec3 at) override { record("canceled", finger, at); }
  void OnTouchEnded(int finger, engine::Vec3 at) override { record("ended", finger, at); }
};

using Calls = std::vector<std::string>;

class InputManagerTest : public ::testing::Test {
 protected:
  // The members declared below are built before this body runs, so the runtime is in place when
  // the object is created.
  InputManagerTest() {
    manager = engine::Object::create("Input")->addComponent<services::InputManager>();
    first.name = "first";
    first.calls = &calls;
    manager->AddInputListener(&first);
  }

  // The calls one frame makes.
  Calls Frame() {
    // Clearing first drops what earlier frames left. The result is a copy, which the next call
    // cannot change.
    calls.clear();
    driver.step();
    return calls;
  }

  engine::Runtime runtime;
  engine::FrameDriver driver{runtime};
  services::InputManager* manager = nullptr;
  Calls calls;
  RecordingListener first;
};

TEST_F(InputManagerTest, AMousePressBeginsAndMovesInItsFrameMovesWhileHeldAndEnds) {
  EXPECT_EQ(services::InputManager::instance, manager);
  // One press yields two calls in its frame, began then moved. A release yields ended alone.
  Input::queueMouse({100, 200}, Event::Down);
  EXPECT_EQ(Frame(), (Calls{"first:began 10", "first:moved 10"}));
  Input::queueMouse({110, 200}, Event::Move);
  EXPECT_EQ(Frame(), (Calls{"first:moved 10"}));
  EXPECT_EQ(Frame(), (Calls{"first:moved 10"})) << "held without moving";
  Input::queueMouse({110, 200}, Event::Up);
  EXPECT_EQ(Frame(), (Calls{"first:ended 10"}));
  EXPECT_EQ(Frame(), Calls{});

  // Listeners get world coordinates, not screen ones: the release at (110, 200) must match the
  // camera's conversion of that point, with z at 0.
  const engine::Vec2 expected = engine::Camera::mainView().screenToWorld({110, 200});
  EXPECT_FLOAT_EQ(first.positions.back().x, expected.x);
  EXPECT_FLOAT_EQ(first.positions.back().y, expected.y);
  EXPECT_FLOAT_EQ(first.positions.back().z, 0);
}

TEST_F(InputManagerTest, FingersGoByPhaseAndARestingFingerReachesNobody) {
  Input::queueFinger(0, {10, 10}, Event::Down);
  // Unlike the mouse, a finger that lands gives began without a moved in the same frame.
  EXPECT_EQ(Frame(), (Calls{"first:began 0"}));
  EXPECT_EQ(Frame(), Calls{}) << "a finger at rest";
  Input::queueFinger(0, {20, 10}, Event::Move);
  EXPECT_EQ(Frame(), (Calls{"first:moved 0"}));
  Input::queueFinger(0, {20, 10}, Event::Up);
  EXPECT_EQ(Frame(), (Calls{"first:ended 0"}));
  Input::queueFinger(1, {20, 10}, Event::Down);
  // This frame only lets the finger land, so that the cancel after it ends a touch already under
  // way. Its calls are left unchecked.
  Frame();
  Input::queueFinger(1, {20, 10}, Event::Cancel);
  EXPECT_EQ(Frame(), (Calls{"first:canceled 1"}));
}

TEST_F(InputManagerTest, TheMouseIsIgnoredWhileAFingerTouchesTheScreen) {
  Input::queueFinger(0, {10, 10}, Event::Down);
  Input::queueMouse({100, 200}, Event::Down);
  EXPECT_EQ(Frame(), (Calls{"first:began 0"}));
  EXPECT_EQ(Frame(), Calls{}) << "the finger rests, the button is held: still no mouse";
  Input::queueFinger(0, {10, 10}, Event::Up);
  EXPECT_EQ(Frame(), (Calls{"first:ended 0"}));
  // The press itself was swallowed while the finger was down, so the mouse comes back with moved
  // and no began for finger 10. A listener has to cope with that.
  EXPECT_EQ(Frame(), (Calls{"first:moved 10"})) << "no finger left: the held button counts again";
}

TEST_F(InputManagerTest, ListenersGetEachTouchInTheOrderTheyRegistered) {
  RecordingListener second, third;
  second.name = "second";
  third.name = "third";
  // All three write into one vector, which is what makes the order between listeners visible.
  second.calls = third.calls = &calls;
  manager->AddInputListener(&second);
  manager->AddInputListener(&third);
  // Calling HandleTouch directly needs no frame and no queued event. The stationary phase below is
  // dropped here too, so that rule does not depend on how the touch was read.
  manager->HandleTouch(4, {1, 2, 0}, engine::TouchPhase::Began);
  EXPECT_EQ(calls, (Calls{"first:began 4", "second:began 4", "third:began 4"}));
  calls.clear();
  manager->HandleTouch(4, {1, 2, 0}, engine::TouchPhase::Stationary);
  EXPECT_EQ(calls, Calls{});
}

}  // namespace
