// The pause screen of the pack's game scene: the clock stands still while it is open.
#include "interface/inventory/PauseMenu.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/objects/Runtime.h"
#include "support/PackGame.h"
#include "support/PackHudScene.h"

namespace {

using interface::PauseMenu;
using Kind = engine::RecordingAudioBackend::Kind;

// Start has to come before Pause, because the button Pause taps is part of the HUD of the scene
// that Start brings up. Pause also checks that the menu really opened, so the tests need not.
class PauseScreen : public testsupport::PackHudScene {
 protected:
  void Start() { ASSERT_NE(testsupport::StartPackGame(runtime, driver, 10.0), nullptr); }
  void Pause() {
    ASSERT_TRUE(harness.tap("Game/HUD/Powers/Pause"));
    ASSERT_TRUE(PauseMenu::IsOpen());
  }
  // Counts the one-shot plays of the "Back" clip that the recorder holds, so a test clears the
  // speakers first to count from a known point.
  long BackSounds() const {
    const auto shots = speakers.callsOf(Kind::PlayOneShot);
    return std::count_if(shots.begin(), shots.end(), [](const auto& call) { return call.clip == "Back"; });
  }
};

TEST_F(PauseScreen, TheClockStandsStillUntilResumeAndResumeActsOnce) {
  Start();
  Pause();
  EXPECT_EQ(engine::Time::timeScale(), 0);
  const double before = engine::Time::time();
  // Thirty frames at a time scale of 0 add nothing, so the two times can be compared for exact
  // equality.
  driver.step(30);
  EXPECT_EQ(engine::Time::time(), before) << "no game time passes while paused";

  speakers.clear();
  // The pointer is taken while the menu is open; the second Resume and the Quit then reach the
  // same, already closed, screen. Neither may add a sound or change the scene.
  PauseMenu* screen = PauseMenu::instance;
  screen->Resume();
  screen->Resume();
  screen->Quit();
  EXPECT_EQ(BackSounds(), 1);
  EXPECT_EQ(engine::Time::timeScale(), 1);
  EXPECT_FALSE(PauseMenu::IsOpen());
  EXPECT_EQ(runtime.sceneName(), "Game");
  driver.step(2);
  EXPECT_GT(engine::Time::time(), before);
}

TEST_F(PauseScreen, TheBackKeyResumesAndTheResumeButtonToo) {
  Start();
  Pause();
  harness.pressBack();
  EXPECT_FALSE(PauseMenu::IsOpen());
  EXPECT_EQ(engine::Time::timeScale(), 1);
  Pause();
  ASSERT_TRUE(harness.tap("Game/MenuManager/PauseMenu/Menu/Resume"));
  EXPECT_FALSE(PauseMenu::IsOpen());
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

// Quitting goes back to the home screen, clock running.
TEST_F(PauseScreen, QuittingGoesBackHome) {
  Start();
  Pause();
  ASSERT_TRUE(harness.tap("Game/MenuManager/PauseMenu/Menu/Quit"));
  // The scene change need not be done in the frame of the tap: up to ten frames are allowed, and
  // the loop ends as soon as the home scene is in.
  for (int frame = 0; frame < 10 && runtime.sceneName() != "Home"; ++frame) runtime.step(1.0 / 60);
  EXPECT_EQ(runtime.sceneName(), "Home");
  EXPECT_EQ(engine::Time::timeScale(), 1);
}

}  // namespace
