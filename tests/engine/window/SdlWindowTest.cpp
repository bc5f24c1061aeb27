/*
 * Runs the SDL window against a small scene and checks when it steps and redraws and how SDL
 * events reach Input and the camera. A test changes the scene or pushes events, then calls frame,
 * which takes in both; the counters framesRun and framesDrawn tell what the call did. A frame in
 * which nothing can have changed raises neither counter but still returns true.
 */
#include <gtest/gtest.h>

#include <functional>

#include <SDL.h>

#include "engine/drawing/Camera.h"
#include "engine/input/Input.h"
#include "engine/time/Routine.h"
#include "engine/objects/Runtime.h"
#include "engine/window/SdlWindow.h"
#include "engine/drawing/SpriteRenderer.h"
#include "support/ScopedEnvironment.h"

using engine::Input;
using engine::SdlWindow;

namespace {

// SDL's dummy video driver: a real window and renderer with no display.
class SdlWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto* camera = engine::Object::create("camera")->addComponent<engine::Camera>();
    // The tests reach this camera through Camera::main.
    camera->object()->tag = "MainCamera";
    hero = engine::Object::create("hero");
    auto* sprite = hero->addComponent<engine::SpriteRenderer>();
    sprite->sprite = "Square";
    // ASSERT macros return from the function without a value, so opening belongs in SetUp and
    // could not be asserted in a constructor.
    ASSERT_TRUE(window.open());
  }
  void TearDown() override { engine::Camera::setScreenSize(540, 960); }
  void frames(int count) {
    for (int i = 0; i < count; ++i) ASSERT_TRUE(window.frame());
  }
  // SDL copies the event into its queue, so a caller's local event may go out of scope before the
  // next frame.
  static void push(SDL_Event event) { SDL_PushEvent(&event); }

  // Members are built in this order and destroyed in reverse: the driver is chosen before the
  // window exists, and the window goes before the runtime it refers to.
  testsupport::ScopedEnvironment env{{{"SDL_VIDEODRIVER", "dummy"}}};
  engine::Runtime runtime;
  SdlWindow window{runtime, SdlWindow::Options{}};
  engine::Object* hero = nullptr;
};

// Runs a change after a timed wait, as game code does.
struct Later : engine::Component {
  // The change is taken by value so that it lives in the coroutine's frame across the wait; a
  // reference to the caller's temporary would be gone by then.
  engine::Routine after(double seconds, std::function<void()> change) {
    co_await engine::WaitSeconds{seconds};
    change();
  }
};

TEST_F(SdlWindowTest, StepsAndRedrawsOnlyWhenSomethingCanHaveChanged) {
  frames(3);
  EXPECT_EQ(window.framesRun(), 1);
  EXPECT_EQ(window.framesDrawn(), 1) << "a still scene is stepped and drawn once";

  auto* later = hero->addComponent<Later>();
  later->startRoutine(later->after(0.05, [this] { hero->localPosition.x += 1; }));
  // One step starts the component and changes nothing visible; a second, when the wait ends, moves
  // the hero and is the one that is drawn. That makes 1 + 2 steps and 1 + 1 drawings.
  frames(4);
  EXPECT_EQ(window.framesDrawn(), 2) << "the window wakes when the wait ends";
  EXPECT_EQ(window.framesRun(), 3) << "stepped to start the new component, then when its wait ends";
  EXPECT_GE(engine::Time::time(), 0.05);

  later->startRoutine(later->after(0.02, [this] { engine::tweens().moveLocal(*hero, {0, 0, 0}, 0.1f); }));
  frames(12);
  // Two drawings were made before, so the tween accounts for at least four more.
  EXPECT_GE(window.framesDrawn(), 6) << "every frame of a tween";
  std::int64_t afterTween = window.framesDrawn();
  frames(2);
  EXPECT_EQ(window.framesDrawn(), afterTween);

  later->startRoutine(later->after(0.02, [] { engine::Camera::main()->orthographicSize = 3; }));
  frames(4);
  // Exactly one more: the change is drawn once and the scene is still again.
  EXPECT_EQ(window.framesDrawn(), afterTween + 1) << "a camera change is a change";
}

TEST_F(SdlWindowTest, EventsBecomeInputAndTheWindowSizeTheAspect) {
  EXPECT_FLOAT_EQ(engine::Camera::main()->aspect(), 0.5625f);
  SDL_Event down{};
  down.type = SDL_MOUSEBUTTONDOWN;
  down.button.button = SDL_BUTTON_LEFT;
  down.button.x = 100;
  down.button.y = 300;
  push(down);
  SDL_Event escape{};
  escape.type = SDL_KEYDOWN;
  escape.key.keysym.sym = SDLK_ESCAPE;
  push(escape);
  frames(1);
  EXPECT_TRUE(Input::mouseButtonDown());
  EXPECT_EQ(Input::mousePosition(), (engine::Vec2{100, 300}));
  EXPECT_TRUE(Input::backPressed());

  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.fingerId = 987654;
  finger.tfinger.x = 0.5f;
  // SDL gives finger positions as fractions of the window: 0.5 of 540 is 270 and 0.25 of 960 is
  // 240.
  finger.tfinger.y = 0.25f;
  push(finger);
  frames(1);
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::touches()[0].fingerId, 0) << "fingers get small ids";
  EXPECT_EQ(Input::touches()[0].position, (engine::Vec2{270, 240}));
  EXPECT_TRUE(Input::mouseButton());

  SDL_Window* sdlWindow = nullptr;
  // The SDL handle is looked up by trying window ids from 1 upwards until one belongs to a window.
  for (Uint32 id = 1; id < 64 && !sdlWindow; ++id) sdlWindow = SDL_GetWindowFromID(id);
  ASSERT_TRUE(sdlWindow);
  SDL_SetWindowSize(sdlWindow, 960, 540);
  frames(1);
  EXPECT_FLOAT_EQ(engine::Camera::main()->aspect(), 960.0f / 540.0f);

  SDL_Event quit{};
  quit.type = SDL_QUIT;
  push(quit);
  // Calls frame directly because the frames helper asserts that it returns true, and a quit makes
  // it return false.
  EXPECT_FALSE(window.frame());
  EXPECT_FALSE(window.isOpen());
}

}  // namespace
