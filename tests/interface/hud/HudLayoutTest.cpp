// The widgets that place or grow parts of the display: the tall-screen layouts, the growing
// bar and the board's distance to the boss.
#include <gtest/gtest.h>

#include "engine/ui/UiFixture.h"
#include "interface/hud/AspectRatioManager.h"
#include "interface/hud/BossDistanceRichText.h"
#include "interface/hud/ProgressBar.h"

namespace {

using interface::AspectRatioManager;

// MakeLayout fills the two node pointers, so a test must call it before it reads them, and again
// after the scene is cleared.
class HudLayoutTest : public testsupport::UiFixture {
 protected:
  // A top bar under the top edge, an action bar on the bottom edge and its two placeholders.
  AspectRatioManager* MakeLayout() {
    engine::Object* root = canvas("HUD");
    // Anchored and pivoted at the top, the bar has offsetMax().y equal to its position, 0 here,
    // which is the margin the tests compare.
    topBar = StretchedNode("TopBar", root, {0, 1}, {1, 1}, {0, 0}, 120);
    powers = StretchedNode("Powers", root, {0, 0}, {1, 0}, {0, 0}, 110);
    engine::Object* place18 = StretchedNode("Place18", root, {0, 0}, {1, 0}, {0, 24}, 110);
    engine::Object* place19 = StretchedNode("Place19", root, {0, 0}, {1, 0}, {0, 44}, 110);
    engine::Object* holder = engine::Object::create("AspectRatio");
    // The fields are set before the manager awakes, as a template would.
    holder->setActive(false);
    auto* manager = holder->addComponent<AspectRatioManager>();
    manager->topBar = Ref(topBar);
    manager->powers = Ref(powers);
    manager->powersPosition18_9 = Ref(place18);
    manager->powersPosition19_9 = Ref(place19);
    holder->setActive(true);
    return manager;
  }
  // The path stays empty because the reference points straight at an object of the scene.
  static engine::ObjectRef Ref(engine::Object* o) { return {"", engine::Handle<engine::Object>(o)}; }
  engine::Object* StretchedNode(const std::string& name, engine::Object* parent, engine::Vec2 anchorMin,
                                engine::Vec2 anchorMax, engine::Vec2 position, float height) {
    engine::Object* o = node(name, parent, {0, height}, anchorMin, position);
    rect(o)->anchorMax = anchorMax;
    // The pivot takes its height from the anchor, so a node on the top edge hangs down from it and
    // one on the bottom edge rises from it. An action bar 110 high at y = 44 therefore ends at
    // 154.
    rect(o)->pivot = {0.5f, anchorMin.y};
    return o;
  }

  engine::Object* topBar = nullptr;
  engine::Object* powers = nullptr;
};

TEST_F(HudLayoutTest, TallScreensLowerTheTopBarAndLiftAndShrinkTheActionBar) {
  struct Case {
    int width;
    float topMargin, powersY, powersScale;
  };
  // The height is 1000, so the aspects are 0.45, 0.48, 0.49, 0.5 and 0.56. The first two take the
  // height of Place19 (44), the next two that of Place18 (24), and the widest keeps the authored
  // layout. The pairs 480/490 and 500/560 lie on either side of the switches.
  for (const Case& c : {Case{450, -40, 44, 0.97f}, Case{480, -40, 44, 0.97f}, Case{490, -15, 24, 0.97f},
                        Case{500, -15, 24, 0.97f}, Case{560, 0, 0, 1}}) {
    engine::Camera::setScreenSize(c.width, 1000);
    AspectRatioManager* manager = MakeLayout();
    EXPECT_FLOAT_EQ(AspectRatioManager::Aspect(), c.width / 1000.0f);
    EXPECT_FLOAT_EQ(rect(topBar)->offsetMax().y, c.topMargin) << c.width;
    EXPECT_FLOAT_EQ(rect(topBar)->sizeDelta.y, 120) << "the top bar keeps its height";
    EXPECT_FLOAT_EQ(rect(powers)->anchoredPosition.y, c.powersY) << c.width;
    EXPECT_FLOAT_EQ(rect(powers)->offsetMax().y, c.powersY + 110) << c.width;
    EXPECT_FLOAT_EQ(powers->localScale.x, c.powersScale) << c.width;
    // The manager and then the whole scene go, so that the next width starts from freshly authored
    // nodes.
    manager->object()->destroy();
    runtime.clearScene();
  }
}

TEST_F(HudLayoutTest, AWindowResizedBackToTheStandardShapeGetsTheAuthoredLayoutBack) {
  engine::Camera::setScreenSize(450, 1000);
  MakeLayout();
  ASSERT_FLOAT_EQ(powers->localScale.x, 0.97f);
  // 540 by 960 is an aspect of 0.5625. No frame is stepped before the checks, so the layout has to
  // follow within this call.
  engine::Camera::setScreenSize(540, 960);
  EXPECT_FLOAT_EQ(rect(topBar)->offsetMax().y, 0);
  EXPECT_FLOAT_EQ(rect(powers)->anchoredPosition.y, 0);
  EXPECT_FLOAT_EQ(powers->localScale.x, 1);
}

// With twelve stages to a round the count is 11 - stage % 12, where 0 reads "Boss!". Stage 10
// gives 1, stage 11 the boss, stage 12 starts again at 11, and 23 % 12 = 11 is the next boss.
TEST(BossDistance, CountsTheStagesLeftAndNamesTheBossOnTheStageBeforeHis) {
  for (const auto& [stage, text] : std::vector<std::pair<int, std::string>>{
           {1, "10"}, {10, "1"}, {11, "Boss!"}, {12, "11"}, {13, "10"}, {23, "Boss!"}})
    EXPECT_EQ(interface::BossDistanceRichText::Text(stage, 12), text) << "stage " << stage;
}

TEST_F(HudLayoutTest, AProgressBarGrowsTowardsItsTargetAndNeverShrinks) {
  engine::Object* filled = engine::Object::create("Filled");
  // Starts with no width, so any growth seen later comes from the bar.
  filled->localScale = {0, 1, 1};
  auto* bar = engine::Object::create("Bar")->addComponent<interface::ProgressBar>();
  bar->progressBarValue = Ref(filled);
  runtime.step(1 / 60.0);
  EXPECT_FLOAT_EQ(filled->localScale.x, 0) << "a target of 0 at first";
  bar->SetValue(0.2f);
  EXPECT_NEAR(filled->localScale.x, 0.05f, 1e-5) << "a step at once";
  for (int i = 0; i < 10; ++i) runtime.step(1 / 60.0);
  EXPECT_NEAR(filled->localScale.x, 0.2f, 1e-5);
  EXPECT_FLOAT_EQ(filled->localScale.y, 1);
  // A target below the present width is ignored: the bar stays at 0.2.
  bar->SetValue(0.1f);
  runtime.step(1 / 60.0);
  EXPECT_NEAR(filled->localScale.x, 0.2f, 1e-5);
}

}  // namespace
