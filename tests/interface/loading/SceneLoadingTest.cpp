/*
 * Runs the way from the home scene to another one: a loading panel starts the load, follows its
 * progress reports and lets the new scene in only once it has closed. The loader reports
 * percentages through a static event, which the panel turns into a fraction for its bar, and the
 * fixture records the same reports. Loader, event, kept-object register, content folder and texts
 * are shared statics, so they are reset around each test. A panel is made inactive and set up
 * first; activating it begins the load, and stepping the runtime carries it on. The remaining
 * tests cover objects kept across scenes and the choice of loading tips.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/objects/ContentFolder.h"
#include "engine/objects/Resources.h"
#include "engine/objects/Runtime.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "interface/GameComponents.h"
#include "interface/hud/ProgressBar.h"
#include "interface/loading/DontDestroyBeforeGame.h"
#include "interface/loading/LoadingGamePanel.h"
#include "interface/loading/LoadingScreenTip.h"
#include "interface/loading/SceneLoaderHelper.h"
#include "services/Lang.h"
#include "support/ScriptedRandom.h"
#include "support/TempDataFolder.h"

namespace {

using interface::DontDestroyBeforeGame;
using interface::LoadingGamePanel;
using interface::SceneLoaderHelper;

// At this length the 600 frames some tests allow are ten seconds of game time.
constexpr double kFrame = 1.0 / 60;

// A home scene made in code, with empty "Game" and "Boxes" scenes to go to.
class SceneLoadingTest : public ::testing::Test {
 protected:
  // The scene files are written before the folder is set, and the cache is cleared after it, so
  // that lookups find this test's files and nothing left from another folder.
  void SetUp() override {
    interface::registerGameComponents();
    std::filesystem::create_directories(pack.path() / "Scenes");
    for (const char* name : {"Game", "Boxes"})
      std::ofstream(pack.path() / "Scenes" / (std::string(name) + ".json")) << R"({"name": ")" << name << R"("})";
    engine::ContentFolder::set(pack.path());
    engine::Resources::clearCache();
    services::Lang::Unload();
    DontDestroyBeforeGame::instances.clear();
    // The id is kept because the listener captures this fixture and has to be taken off the static
    // event before the fixture goes.
    reports = SceneLoaderHelper::OnLoadProgress.connect([this](float percent) { percents.push_back(percent); });
  }
  // Runs while the runtime and the folder still exist, since members are destroyed only after
  // TearDown.
  void TearDown() override {
    SceneLoaderHelper::OnLoadProgress.disconnect(reports);
    SceneLoaderHelper::async.reset();
    DontDestroyBeforeGame::instances.clear();
    engine::ContentFolder::set({});
    engine::Resources::clearCache();
    services::Lang::Unload();
  }

  // Returns an inactive panel with its window, bar and scene id in place. The root is switched off
  // before the component is added, so nothing starts with half-set fields; the test activates it
  // when ready.
  LoadingGamePanel* makePanel(const std::string& sceneId) {
    engine::Object* root = engine::Object::create("LoadingGamePanel");
    engine::Object* window = engine::Object::create("Popup", root);
    engine::Object* bar = engine::Object::create("Bar", window);
    bar->addComponent<engine::ui::Image>()->fillAmount = 0;
    root->setActive(false);
    auto* panel = root->addComponent<LoadingGamePanel>();
    panel->popup.object = window;
    panel->progressBar.object = bar;
    panel->LoadSceneId(sceneId);
    return panel;
  }
  // Called twice with one name, this makes the duplicate that the register of kept objects has to
  // sort out.
  engine::Object* makeKept(const std::string& name) {
    engine::Object* kept = engine::Object::create(name);
    kept->addComponent<DontDestroyBeforeGame>();
    return kept;
  }
  // Frames until the scene is `name`, at most `most`; the count, or -1.
  int stepUntilScene(const std::string& name, int most) {
    // Counting starts at 1, so a result above 0 means the scene came in and cannot be confused
    // with the -1 of a timeout.
    for (int frame = 1; frame <= most; ++frame) {
      runtime.step(kFrame);
      if (runtime.sceneName() == name) return frame;
    }
    return -1;
  }

  // Declared before the runtime and so destroyed after it: the scene files outlast the runtime
  // that may read them.
  testsupport::TempDataFolder pack;
  engine::Runtime runtime;
  std::vector<float> percents;
  engine::ConnectionId reports = 0;
};

TEST_F(SceneLoadingTest, ThePanelHoldsTheSceneBackUntilItsBarPassedTheMarkAndItClosed) {
  LoadingGamePanel* panel = makePanel("Boxes");
  // The panel is destroyed along with its scene; the handle then reads as null, where the plain
  // pointer would dangle.
  engine::Handle<LoadingGamePanel> handle(panel);
  panel->object()->setActive(true);
  // At 60 frames a second the phases add up to 36 + 110 + 24 + 12 = 182 frames, and the bound
  // below takes 5 off as slack. The limit of 600 leaves ample room above that.
  const int frames = stepUntilScene("Boxes", 600);
  ASSERT_GT(frames, 0) << "the scene never switched in";
  // Pop-in (0.1 s + 0.5 s), then about 110 frames of climb, the close (0.4 s) and 0.2 s.
  EXPECT_GT(frames, 36 + 110 + 24 + 12 - 5);
  EXPECT_FALSE(handle.get()) << "the panel went with its scene";
  ASSERT_FALSE(percents.empty());
  EXPECT_FLOAT_EQ(percents.front(), 50);
  // Reports may repeat a value but never fall. The last one lies above the 97 mark, which closes
  // the panel, and below 100.
  EXPECT_TRUE(std::is_sorted(percents.begin(), percents.end()));
  EXPECT_LT(percents.back(), 100);
  EXPECT_GT(percents.back(), 97);
}

TEST_F(SceneLoadingTest, ABarFedAtExactlyTheMarkStaysOpenAndOnlyTheFirstReportAboveItCloses) {
  LoadingGamePanel* panel = makePanel("Boxes");
  panel->object()->setActive(true);
  engine::Object* window = panel->popup.get();
  // The test raises the reports itself and steps no frame, so each check sees the direct effect of
  // one report. 97 becomes 0.97 and leaves the panel open, as the mark must be passed and not just
  // reached.
  SceneLoaderHelper::OnLoadProgress.raise(97);
  EXPECT_FLOAT_EQ(panel->Progress(), 0.97f);
  EXPECT_FALSE(panel->IsClosing());
  SceneLoaderHelper::OnLoadProgress.raise(97.1f);
  EXPECT_TRUE(panel->IsClosing());
  // The single tween is the closing of the window. The report of 98 still moves the progress but
  // must leave that tween as the only one.
  EXPECT_EQ(runtime.tweens().count(), 1u);
  SceneLoaderHelper::OnLoadProgress.raise(98);
  EXPECT_FLOAT_EQ(panel->Progress(), 0.98f);
  EXPECT_EQ(runtime.tweens().count(), 1u) << "a later report restarted the close";
  EXPECT_TRUE(runtime.tweens().isTweening(*window));
}

// A bar with a ProgressBar grows towards each report a step per frame and never shrinks.
TEST_F(SceneLoadingTest, AGrowingBarIsFedTheReportsAndClimbsToThem) {
  LoadingGamePanel* panel = makePanel("Boxes");
  engine::Object* bar = panel->progressBar.get();
  engine::Object* fill = engine::Object::create("Fill", bar);
  // The width of the fill is its x scale, so the bar starts empty at 0.
  fill->localScale = {0, 1, 1};
  bar->addComponent<interface::ProgressBar>()->progressBarValue.object = fill;
  panel->object()->setActive(true);
  runtime.step(kFrame);
  SceneLoaderHelper::OnLoadProgress.raise(20);
  EXPECT_FLOAT_EQ(panel->Progress(), 0.2f);
  for (int frame = 0; frame < 10; ++frame) runtime.step(kFrame);
  // Ten frames are enough to reach 0.2. Together the two checks let the bar overshoot by up to one
  // step but not stop short of its target.
  EXPECT_NEAR(fill->localScale.x, 0.2f, interface::ProgressBar::kStep);
  EXPECT_GE(fill->localScale.x, 0.2f - 1e-4f);
  const float reached = fill->localScale.x;
  // 10 is lower than the width already shown, so the next frame has to leave the fill where it is.
  SceneLoaderHelper::OnLoadProgress.raise(10);
  runtime.step(kFrame);
  EXPECT_FLOAT_EQ(fill->localScale.x, reached) << "the bar shrank";
}

TEST_F(SceneLoadingTest, ActivatingBeforeAnyLoadDoesNothing) {
  // With no load held there is nothing to activate; the call must return quietly and leave the
  // runtime without a scene.
  SceneLoaderHelper::async.reset();
  SceneLoaderHelper::ActivateScene();
  runtime.step(kFrame);
  EXPECT_EQ(runtime.sceneName(), "");
}

// Going to "Boxes" leaves a kept object alive, while going to "Game" destroys it.
struct KeptCase {
  const char* sceneId;
  bool keptSurvives;
};

class KeptObjectTest : public SceneLoadingTest, public ::testing::WithParamInterface<KeptCase> {};

TEST_P(KeptObjectTest, KeptHomeObjectsLiveOnUntilARunStarts) {
  engine::Handle<engine::Object> kept(makeKept("Banner"));
  makePanel(GetParam().sceneId)->object()->setActive(true);
  ASSERT_GT(stepUntilScene(GetParam().sceneId, 600), 0);
  EXPECT_EQ(static_cast<bool>(kept.get()), GetParam().keptSurvives);
  // The register has to agree with the object: one entry while it lives, none once it is gone, or
  // a later object of that name would be taken for a duplicate.
  EXPECT_EQ(DontDestroyBeforeGame::instances.count("Banner"), GetParam().keptSurvives ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Scenes, KeptObjectTest, ::testing::Values(KeptCase{"Boxes", true}, KeptCase{"Game", false}));

TEST_F(SceneLoadingTest, ASecondCopyOfAKeptObjectDestroysItself) {
  engine::Handle<engine::Object> first(makeKept("Banner"));
  engine::Handle<engine::Object> second(makeKept("Banner"));
  // The copies are compared after a frame has run. The first one stays and is marked persistent,
  // the second is gone.
  runtime.step(kFrame);
  EXPECT_TRUE(first.get());
  EXPECT_FALSE(second.get());
  EXPECT_TRUE(first.get()->persistent);
}

TEST_F(SceneLoadingTest, TheFirstLoadingScreensShowTheBossActionPointAndChestTipsThenRandomOnes) {
  testsupport::ScriptedRandom random;
  // The script offers a 3 for each of the four screens. The first three show 6, 12 and 14
  // regardless, and only the fourth shows the drawn 3.
  random.ints = {3, 3, 3, 3};
  std::vector<int> shown;
  for (int screen = 0; screen < 4; ++screen) {
    engine::Object* tipObject = engine::Object::create("Tip");
    engine::Object* label = engine::Object::create("Text", tipObject);
    label->addComponent<engine::ui::Text>();
    // Kept inactive until the label and the pictures are set, since the tip is chosen once the
    // object is active.
    tipObject->setActive(false);
    auto* tip = tipObject->addComponent<interface::LoadingScreenTip>();
    tip->text.object = label;
    // Sixteen pictures give indices 0 to 15, so the highest fixed tip, 14, has one too.
    tip->tipSprites.assign(16, "tip_picture");
    tipObject->setActive(true);
    runtime.step(kFrame);
    shown.push_back(tip->TipIndex());
    // Text keys count from one and indices from zero: index 3 shows "loading_screen_tip_4".
    if (screen == 3) {
      EXPECT_EQ(label->getComponent<engine::ui::Text>()->text, services::Lang::Str("loading_screen_tip_4"));
    }
    tipObject->destroy();
  }
  EXPECT_EQ(shown, (std::vector<int>{6, 12, 14, 3}));
}

}  // namespace
