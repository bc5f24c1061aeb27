/*
 * Shows and hides tutorial prompts in a small scene and checks that each appears once, one at a
 * time, with its animation, sound and saved mark. The fixture parses the scene from JSON, keeps
 * its root to find the bubbles by path, and advances tweens and timers through the frame driver.
 * Saves belong to the fixture's temporary folder, so a prompt seen in one test is unseen in the
 * next.
 */
#include <gtest/gtest.h>

#include "engine/time/FrameDriver.h"
#include "engine/sound/RecordingAudioBackend.h"
#include "engine/objects/Runtime.h"
#include "engine/objects/Template.h"
#include "services/ServicesComponents.h"
#include "services/SoundManager.h"
#include "services/TutorialManager.h"
#include "services/save/CachedSave.h"
#include "services/save/TutorialSaveHelper.h"
#include "support/TempDataFolder.h"

using engine::Object;
using services::TutorialManager;
using services::TutorialSaveHelper;

namespace {

// A scene with a tutorial manager and three prompts, built as a template would be.
const char* kScene = R"({
  "name": "Scene",
  "children": [
    { "name": "Tutorials", "components": [ { "type": "TutorialManager", "sound": "Click",
        "tutorialData": [ { "id": "Move", "messageBubble": "Bubbles/Move" },
                          { "id": "SkipTurn", "messageBubble": "Bubbles/SkipTurn" },
                          { "id": "Coins", "messageBubble": "Bubbles/Coins" } ] } ] },
    { "name": "Bubbles", "children": [
        { "name": "Move", "active": false },
        { "name": "SkipTurn", "active": false },
        { "name": "Coins", "active": false } ] }
  ]
})";

class TutorialManagerTest : public ::testing::Test {
 protected:
  TutorialManagerTest() { services::registerServicesComponents(); }

  void SetUp() override {
    auto scene = engine::Template::parse(kScene, "scene");
    ASSERT_TRUE(scene);
    root = scene->instantiate();
    manager = root->findByPath("Tutorials")->getComponent<TutorialManager>();
    ASSERT_TRUE(manager);
    driver.step();
  }
  // Returned as a handle because the bubble may be destroyed later; shown then counts it as not
  // showing.
  engine::Handle<Object> bubble(const std::string& id) { return root->findByPath("Bubbles/" + id); }
  bool shown(const std::string& id) {
    auto b = bubble(id);
    return b && b->activeSelf();
  }

  testsupport::TempDataFolder folder;
  engine::RecordingAudioBackend backend;
  engine::ScopedAudioBackend scoped{backend};
  engine::Runtime runtime;
  engine::FrameDriver driver{runtime};
  Object* root = nullptr;
  TutorialManager* manager = nullptr;
};

TEST_F(TutorialManagerTest, APromptShowsOnceEverEvenAfterARelaunch) {
  EXPECT_EQ(TutorialManager::instance, manager);
  manager->DisplayTutorial("Move");
  EXPECT_TRUE(shown("Move"));
  EXPECT_TRUE(manager->TutorialPopupIsOpen());
  // The mark is saved when the prompt appears, not when it is hidden.
  EXPECT_TRUE(TutorialSaveHelper::WasSeen("Move"));
  EXPECT_TRUE(engine::tweens().isTweening(*bubble("Move")));

  driver.runFor(1);
  manager->HideTutorial("Move");
  driver.runFor(0.3);
  EXPECT_FALSE(shown("Move"));
  EXPECT_FLOAT_EQ(bubble("Move")->localScale.x, 0);
  EXPECT_FALSE(manager->TutorialPopupIsOpen());

  // Dropping the loaded saves makes the next call read the file again, as a new launch would.
  services::forgetLoadedSaves();
  bubble("Move")->localScale = {1, 1, 1};
  manager->DisplayTutorial("Move");
  EXPECT_FALSE(shown("Move"));
}

TEST_F(TutorialManagerTest, ASecondPromptAskedWhileOneShowsIsDroppedAndStaysUnseen) {
  manager->DisplayTutorial("Move");
  // A dropped prompt is not queued; it has to be asked for again, and can be, since it was not
  // marked as seen.
  manager->DisplayTutorial("SkipTurn");
  EXPECT_FALSE(shown("SkipTurn"));
  EXPECT_FALSE(TutorialSaveHelper::WasSeen("SkipTurn"));
  manager->HideTutorial("Move");
  driver.runFor(0.3);
  manager->DisplayTutorial("SkipTurn");
  EXPECT_TRUE(shown("SkipTurn"));
}

TEST_F(TutorialManagerTest, AnUnknownIdIsNeitherShownNorSaved) {
  manager->DisplayTutorial("Storm");
  EXPECT_FALSE(manager->TutorialPopupIsOpen());
  EXPECT_FALSE(TutorialSaveHelper::WasSeen("Storm"));
  // Neither call may start a hiding tween, since no prompt is open.
  manager->HideTutorial("Storm");
  manager->HideTutorial("Coins");  // known but not showing
  EXPECT_FALSE(engine::tweens().isTweening(*bubble("Coins")));
}

TEST_F(TutorialManagerTest, TheBubbleGrowsPunchedAndIsDestroyedSevenSecondsLater) {
  manager->DisplayTutorial("Coins");
  // At 0.4 s the punch has carried the scale above 1, and by 0.9 s the animation is over.
  driver.runFor(0.4);
  EXPECT_GT(bubble("Coins")->localScale.x, 1.0f);
  driver.runFor(0.5);
  EXPECT_FALSE(engine::tweens().isTweening(*bubble("Coins")));
  EXPECT_FLOAT_EQ(bubble("Coins")->localScale.x, 1);  // a punch ends where it started
  // The time reaches 0.4 + 0.5 + 6.05 = 6.95 s, just short of the 7 s, and the next 0.1 s passes
  // it.
  driver.runFor(6.05);
  EXPECT_TRUE(bubble("Coins"));
  driver.runFor(0.1);
  EXPECT_FALSE(bubble("Coins"));
  EXPECT_FALSE(manager->TutorialPopupIsOpen());
  // Hiding a bubble that is already destroyed must not block the prompts after it.
  manager->HideTutorial("Coins");
  manager->DisplayTutorial("Move");
  EXPECT_TRUE(shown("Move"));
}

TEST_F(TutorialManagerTest, TheSoundPlaysThroughTheSoundManagerWhenThereIsOne) {
  manager->DisplayTutorial("Move");  // none yet: silent, shown all the same
  EXPECT_TRUE(shown("Move"));
  EXPECT_TRUE(backend.calls().empty());

  Object* holder = Object::create("SoundManager");
  holder->addComponent<services::SoundManager>();
  // Move has to be closed first, or Coins would be dropped and no sound would play.
  manager->HideTutorial("Move");
  driver.runFor(0.3);
  manager->DisplayTutorial("Coins");
  EXPECT_EQ(backend.lines(), (std::vector<std::string>{"PlayOneShot(efx, Click, 1.00)"}));
}

}  // namespace
