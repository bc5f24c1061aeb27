#include "engine/base/Log.h"
#include "interface/SimplePopupMenu.h"
#include "interface/home/HomeController.h"
#include "interface/boxes/BoxesScene.h"

namespace {

using interface::BoxMenu;

class BoxesBackKeyTest : public boxestest::BoxesScene {
 protected:
  // Whether the scene came within that many frames.
  bool Reached(const std::string& scene, int frames) {
    for (int i = 0; i < frames && runtime.sceneName() != scene; ++i) harness.step();
    return runtime.sceneName() == scene;
  }
  bool WentHome(int frames = 120) { return Reached("Home", frames); }
  void StepSeconds(double seconds) { harness.step(static_cast<int>(seconds * 60) + 1); }
};

TEST_F(BoxesBackKeyTest, WithNoScreenOpenTheBackKeyGoesHome) {
  Load();
  harness.pressBack();
  EXPECT_TRUE(WentHome());
}

// The home screen's button leads here, behind its loading panel, and the back key leads back.
TEST_F(BoxesBackKeyTest, TheHomeScreensBoxesButtonOpensTheCollection) {
  runtime.requestScene("Home");
  harness.step(2);
  ASSERT_NE(interface::HomeController::instance, nullptr);
  ASSERT_TRUE(harness.tap("Home/HomeCanvas/Boxes"));
  ASSERT_TRUE(Reached("Boxes", 600));
  harness.step(2);
  harness.pressBack();
  EXPECT_TRUE(WentHome());
}

TEST_F(BoxesBackKeyTest, TheBackButtonGoesHome) {
  Load();
  ASSERT_TRUE(harness.tap("Boxes/BoxesCanvas/Back"));
  EXPECT_TRUE(WentHome());
}

// The key that closes a screen is that screen's: the scene stays, and the next press leaves it.
TEST_F(BoxesBackKeyTest, WithTheBoxScreenOpenTheBackKeyClosesItOnly) {
  Load();
  OpenBox("Village");
  harness.pressBack();
  StepSeconds(BoxMenu::kCloseSeconds);
  EXPECT_FALSE(BoxMenu::IsOpen());
  EXPECT_FALSE(WentHome(30));
  harness.pressBack();
  EXPECT_TRUE(WentHome());
}

// A notice closes at once, in the very frame of the press: that press still does not leave.
TEST_F(BoxesBackKeyTest, ANoticeClosedByTheBackKeyKeepsTheScene) {
  Load();
  interface::SimplePopupMenu::Show("x");
  harness.pressBack();
  EXPECT_FALSE(interface::SimplePopupMenu::IsOpen());
  EXPECT_FALSE(WentHome(30));
}

// Presses during the closing animation change nothing: one sound, one close, no complaint.
TEST_F(BoxesBackKeyTest, AnAnimatedCloseAlreadyRunningIgnoresFurtherRequests) {
  Load();
  OpenBox("Base");
  engine::LogCapture log;
  ASSERT_TRUE(harness.tap(std::string(kMenu) + "Close"));
  ASSERT_TRUE(BoxMenu::instance->IsClosingAnimated());
  BoxMenu::instance->CloseMenu();
  harness.tap(std::string(kMenu) + "Close");
  harness.pressBack();
  EXPECT_TRUE(BoxMenu::IsOpen());
  StepSeconds(BoxMenu::kCloseSeconds);
  EXPECT_FALSE(BoxMenu::IsOpen());
  EXPECT_EQ(SoundsPlayed("Back"), 1);
  EXPECT_FALSE(log.contains(engine::LogLevel::Error, "BoxMenu"));
  EXPECT_EQ(runtime.sceneName(), "Boxes");
}

}  // namespace
