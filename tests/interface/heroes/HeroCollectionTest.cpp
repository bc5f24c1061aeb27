/*
 * Checks the hero collection: who is playable, how a choice is marked and saved, what a hero's
 * screen shows, and what the back key does. Most tests build a small collection in code and touch
 * its figures directly; the last one goes through the pack's scenes from home to a run. What a
 * player owns is written to the save before the collection is made. Saves are also held in memory,
 * so a test that wants to see the file itself first makes the game forget what it loaded.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/base/Log.h"
#include "engine/drawing/Camera.h"
#include "engine/input/Input.h"
#include "engine/objects/ContentFolder.h"
#include "engine/objects/Runtime.h"
#include "engine/platform/DataFolder.h"
#include "engine/platform/RecordingGamesService.h"
#include "engine/time/FrameDriver.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "interface/GameComponents.h"
#include "interface/GameLaunch.h"
#include "interface/MenuManager.h"
#include "interface/SimplePopupMenu.h"
#include "interface/heroes/CollectionController.h"
#include "interface/heroes/HeroFigure.h"
#include "interface/heroes/HeroMenu.h"
#include "interface/home/HomeController.h"
#include "interface/loading/SceneLoaderHelper.h"
#include "services/Lang.h"
#include "services/save/BoxesSaveHelper.h"
#include "services/save/CachedSave.h"
#include "services/save/DefeatedBossSaveHelper.h"
#include "services/save/HeroesGamesSaveHelper.h"
#include "services/save/SaveHelper.h"
#include "services/save/TotalDefeatedBossesSaveHelper.h"
#include "support/TempDataFolder.h"
#include "turn/GameController.h"
#include "world/GameData.h"
#include "world/board/InGameEntity.h"

namespace {

using interface::CollectionController;
using interface::HeroFigure;
using interface::HeroMenu;
using interface::SimplePopupMenu;
using services::Lang;
using services::SaveHelper;

constexpr double kFrame = 1.0 / 60;
constexpr const char* kAdventurer = "base_SimpleAdventurer";
constexpr const char* kFireMage = "village_FireMage";
constexpr const char* kDwarf = "mine_Dwarf";

// What makeCollection needs for one figure. The position in kFigures is the index used by the
// tests: 0 the adventurer, 1 the fire mage, 2 the dwarf, 3 the merchant.
struct FigureSpec {
  const char* prefab;
  const char* message;
};

// The pack's three heroes, and a character whose template carries no condition.
const std::vector<FigureSpec> kFigures{
    {"Base/Characters/base_SimpleAdventurer", ""},
    {"Village/Characters/village_FireMage", "fire_mage_unlockable_message"},
    {"Mine/Characters/mine_Dwarf", "dwarf_unlockable_message"},
    {"Base/Characters/base_Merchant", "fire_mage_unlockable_message"},
};

// Tests delete this file and look whether it comes back, which tells a new write from one made
// earlier.
std::filesystem::path mainSaveFile() { return engine::DataFolder::path() / "kr_sv__save.dat"; }

// A hero collection made in code over the pack's hero templates and screens.
class HeroCollectionTest : public ::testing::Test {
 protected:
  // The members are built before this body runs, so the temporary folder and the runtime already
  // exist when saves are forgotten and objects are created.
  HeroCollectionTest() {
    interface::registerGameComponents();
    engine::ContentFolder::set({});
    engine::Camera::setScreenSize(540, 960);
    // Saves held in memory outlive a test. Without this, one test would start with the boxes and
    // the hero of the test before.
    services::forgetLoadedSaves();
    engine::Input::reset();
    engine::Object::create("EventSystem")->addComponent<engine::ui::EventSystem>();
    auto* menus = engine::Object::create("MenuManager")->addComponent<interface::MenuManager>();
    // Only the two screens that a figure can open are given to the menu manager.
    menus->SimplePopupMenu = "Base/Menus/SimplePopupMenu";
    menus->HeroMenu = "Base/Menus/HeroMenu";
  }
  // The load under way and the remembered saves are static. They are dropped here, while the
  // runtime and the folder still exist, because the members are destroyed only after this body.
  ~HeroCollectionTest() override {
    interface::SceneLoaderHelper::async.reset();
    services::forgetLoadedSaves();
  }

  // Unlock boxes and add records before calling this, as the figures take their locked or playable
  // look from the save.
  CollectionController* makeCollection() {
    engine::Object* root = engine::Object::create("HeroesCanvas");
    // Everything is assembled under an inactive root, so that the components do not start before
    // their references are filled.
    root->setActive(false);
    auto* controller = root->addComponent<CollectionController>();
    for (const FigureSpec& spec : kFigures) {
      engine::Object* o = engine::Object::create(spec.prefab, root);
      auto* figure = o->addComponent<HeroFigure>();
      figure->heroPrefab = spec.prefab;
      figure->unlockableMessage = spec.message;
      figure->heroColor = {0.8f, 0.3f, 0.2f, 1};
      engine::Object* picture = engine::Object::create("Picture", o);
      // Each figure gets a sprite name of its own, so a screen showing the wrong hero's picture
      // can be told apart.
      picture->addComponent<engine::ui::Image>()->sprite = "picture of " + std::string(spec.prefab);
      figure->heroSprite.object = picture;
      figure->isSelectedImage.object = engine::Object::create("Selected", o);
      figure->score.object = engine::Object::create("Score", o);
      controller->heroes.push_back({"", o});
    }
    engine::Object* panel = engine::Object::create("LoadingHomePanel", root);
    // Starts hidden; the back key tests look for it to appear when the player leaves.
    panel->setActive(false);
    controller->loadingHomePanel.object = panel;
    // Now that the figures and the panel are in place, the whole tree comes alive at once.
    root->setActive(true);
    return controller;
  }
  static HeroFigure* figure(CollectionController* controller, std::size_t index) {
    // An index past the last figure throws, which fails the test at once.
    return controller->Figures().at(index);
  }
  // The reference must lead to an object that carries a Text.
  static std::string text(const engine::ObjectRef& ref) { return ref.get()->getComponent<engine::ui::Text>()->text; }
  void stepFor(double seconds) {
    // The small margin keeps rounding in the sum from adding a frame: 0.1 seconds gives six
    // frames, although six times a sixtieth may come out a hair below 0.1.
    for (double t = 0; t < seconds - 1e-9; t += kFrame) runtime.step(kFrame);
  }
  // True as soon as the load of home has been started, without waiting for the scene to change.
  static bool loadingHome() {
    const auto& load = interface::SceneLoaderHelper::async;
    return load && load->sceneName() == "Home";
  }
  void pressBack() {
    // The key is only queued here; the frame that follows is what lets the game see it.
    engine::Input::queueBack();
    runtime.step(kFrame);
  }

  // Declared first and so destroyed last: the folder is there for as long as the services and the
  // runtime live.
  testsupport::TempDataFolder data;
  engine::RecordingGamesService games;
  engine::Runtime runtime;
};

// One row: the boxes a player owns and the figures that this makes playable.
struct OwnedCase {
  std::vector<std::string> boxes;
  std::vector<bool> playable;  // per figure of kFigures
};

class PlayableHeroesTest : public HeroCollectionTest, public ::testing::WithParamInterface<OwnedCase> {};

TEST_P(PlayableHeroesTest, AHeroIsPlayableWhenHisTemplatesConditionHolds) {
  // The boxes have to be owned before the collection is made, since nothing here refreshes the
  // figures afterwards.
  for (const auto& box : GetParam().boxes) services::BoxesSaveHelper::Unlock(box);
  CollectionController* controller = makeCollection();
  for (std::size_t i = 0; i < kFigures.size(); ++i) {
    HeroFigure* shown = figure(controller, i);
    const bool playable = GetParam().playable[i];
    EXPECT_EQ(shown->IsUnlocked(), playable) << kFigures[i].prefab;
    EXPECT_EQ(shown->score.get()->activeSelf(), playable) << kFigures[i].prefab;
    const engine::Color color = shown->heroSprite.get()->getComponent<engine::ui::Image>()->color;
    // A playable hero keeps the default colour of his picture, while a locked one is tinted.
    EXPECT_EQ(color, playable ? engine::Color{} : HeroFigure::kLockedColor) << kFigures[i].prefab;
    // The current hero of a new installation is the adventurer, marked.
    EXPECT_EQ(shown->IsSelected(), i == 0) << kFigures[i].prefab;
    EXPECT_EQ(shown->isSelectedImage.get()->activeSelf(), i == 0) << kFigures[i].prefab;
  }
  EXPECT_EQ(controller->heroFigureSelected.get(), figure(controller, 0));
}

// Each row owns one box more and gains one figure. The merchant stays locked in all of them,
// although he shares the fire mage's message: a template without a condition is never playable.
INSTANTIATE_TEST_SUITE_P(OwnedBoxes, PlayableHeroesTest,
                         ::testing::Values(OwnedCase{{}, {true, false, false, false}},
                                           OwnedCase{{"Village"}, {true, true, false, false}},
                                           OwnedCase{{"Village", "Mine"}, {true, true, true, false}}));

TEST_F(HeroCollectionTest, EachVisitRewritesTheCurrentHeroAndChoosingHimAgainUnlocksNothing) {
  // Signed in, so that an empty call list at the end means no achievement was tried, and not
  // merely that nobody was there to receive it.
  games.signedIn = true;
  ASSERT_EQ(SaveHelper::CurrentHeroId(), kAdventurer);  // the save is read
  // The save has been read into memory by now, so the file can come back only through a new write.
  std::filesystem::remove(mainSaveFile());
  CollectionController* controller = makeCollection();
  EXPECT_TRUE(std::filesystem::exists(mainSaveFile())) << "the visit wrote the main save";
  std::filesystem::remove(mainSaveFile());
  // He is already the current hero. The choice still writes the save, but it must not count as
  // trying another hero.
  figure(controller, 0)->Select();
  EXPECT_TRUE(std::filesystem::exists(mainSaveFile())) << "choosing him again wrote it again";
  EXPECT_EQ(SaveHelper::CurrentHeroId(), kAdventurer);
  EXPECT_TRUE(games.calls.empty());
}

TEST_F(HeroCollectionTest, ChoosingAnotherHeroMovesTheMarkSavesHimAndUnlocksTheAchievement) {
  games.signedIn = true;
  services::BoxesSaveHelper::Unlock("Village");
  CollectionController* controller = makeCollection();
  figure(controller, 1)->Select();
  EXPECT_EQ(SaveHelper::CurrentHeroId(), kFireMage);
  EXPECT_FALSE(figure(controller, 0)->IsSelected());
  EXPECT_TRUE(figure(controller, 1)->IsSelected());
  // Exactly one call, and fatal, because the next line reads it.
  ASSERT_EQ(games.calls.size(), 1u);
  EXPECT_NE(games.calls[0].find("another_hero"), std::string::npos) << games.calls[0];
  // Drops the copy in memory, so the next check reads what was really written to disk.
  services::forgetLoadedSaves();
  EXPECT_EQ(SaveHelper::CurrentHeroId(), kFireMage) << "read back from the file";
}

TEST_F(HeroCollectionTest, ALockedHeroCannotBeChosen) {
  CollectionController* controller = makeCollection();
  // The dwarf's box is not owned. Select is called directly, without going through a touch, so the
  // refusal has to be its own.
  figure(controller, 2)->Select();
  EXPECT_EQ(SaveHelper::CurrentHeroId(), kAdventurer);
  EXPECT_TRUE(figure(controller, 0)->IsSelected());
}

TEST_F(HeroCollectionTest, ASavedCurrentHeroWhoIsLockedIsNotMarkedAndStaysSaved) {
  // Writes the id without asking whether he is playable, which is how a save can name a locked
  // hero.
  SaveHelper::SetCurrentHeroId(kDwarf);  // his box is not owned
  CollectionController* controller = makeCollection();
  for (HeroFigure* shown : controller->Figures()) EXPECT_FALSE(shown->IsSelected());
  // No other hero is put in his place: nothing is selected, and the save below still names him.
  EXPECT_EQ(controller->heroFigureSelected.get(), nullptr);
  services::forgetLoadedSaves();
  EXPECT_EQ(SaveHelper::CurrentHeroId(), kDwarf);
}

TEST_F(HeroCollectionTest, ALockedFigureTouchedTwiceOpensThenClosesTheNoticeOfWhatUnlocksHim) {
  CollectionController* controller = makeCollection();
  figure(controller, 1)->Clicked();
  ASSERT_TRUE(SimplePopupMenu::IsOpen());
  // The notice shows the figure's own message in the current language, so the figure's key must
  // reach the popup.
  EXPECT_EQ(SimplePopupMenu::instance->Text(), Lang::Str("fire_mage_unlockable_message"));
  EXPECT_FALSE(HeroMenu::IsOpen());
  // A frame passes between the touches, as it would between two taps of a finger.
  runtime.step(kFrame);
  // The second touch closes the notice instead of opening another one on top.
  figure(controller, 1)->Clicked();
  EXPECT_FALSE(SimplePopupMenu::IsOpen());
}

// The keys ending in _s are the plural texts. Runs, distinct bosses and total victories each
// choose theirs separately, so a row may mix the two forms.
struct RecordsCase {
  int runs;
  int distinctBosses;  // each also beaten once more
  const char* runsKey;
  const char* prestigeKey;
  const char* totalKey;
};

class HeroRecordsTest : public HeroCollectionTest, public ::testing::WithParamInterface<RecordsCase> {};

TEST_P(HeroRecordsTest, TheHeroScreenShowsHisNameSkillsAndRecordsWithPlurals) {
  const RecordsCase& c = GetParam();
  services::BoxesSaveHelper::Unlock("Village");
  for (int run = 0; run < c.runs; ++run) services::HeroesGamesSaveHelper::AddGame(kFireMage);
  // A row may ask for two distinct bosses at most, as the loop below takes them from this list by
  // index.
  const std::vector<std::string> bosses{"forest_GoblinChief", "forest_BossTroll"};
  services::TotalDefeatedBossesSaveHelper victories(kFireMage);
  for (int i = 0; i < c.distinctBosses; ++i) {
    // Two records are kept: this one by boss, which gives the prestige number, and the one below,
    // which counts every victory.
    services::DefeatedBossSaveHelper(kFireMage).DefeatBoss(bosses[i]);
    victories.BossDefeated();
  }
  if (c.distinctBosses > 0) victories.BossDefeated();
  // Two distinct bosses make three victories, one for each and one more, so the screen must show a
  // prestige of 2 and a total of 3. Without any boss the extra victory is left out and the total
  // stays 0.
  const int total = c.distinctBosses > 0 ? c.distinctBosses + 1 : 0;
  CollectionController* controller = makeCollection();
  HeroFigure* mage = figure(controller, 1);
  // The fire mage is playable here, so touching him opens his screen and not the notice. The
  // records were written before this.
  mage->Clicked();
  ASSERT_TRUE(HeroMenu::IsOpen());
  HeroMenu* screen = HeroMenu::instance;
  EXPECT_EQ(screen->heroImage.get()->getComponent<engine::ui::Image>()->sprite, mage->HeroSprite());
  EXPECT_EQ(screen->banner.get()->getComponent<engine::ui::Image>()->color, mage->heroColor);
  EXPECT_EQ(text(screen->heroTitle), Lang::Str("village_FireMage_name"));
  EXPECT_EQ(text(screen->specialSkills), Lang::Str("fire_mage_skills"));
  EXPECT_EQ(text(screen->numGamesText), Lang::Str(c.runsKey, {std::to_string(c.runs)}));
  EXPECT_EQ(text(screen->prestigeNumber), std::to_string(c.distinctBosses));
  // The expected text is built with the same number as the line above, so both the chosen key and
  // the number put into it are checked.
  EXPECT_EQ(text(screen->prestigeText), Lang::Str(c.prestigeKey, {std::to_string(c.distinctBosses)}));
  EXPECT_EQ(text(screen->totalBossText), Lang::Str(c.totalKey, {std::to_string(total)}));
}

// Zero and one take the singular text, and the plural begins at two. The middle row shows that the
// counts are independent: one run and one boss are singular, while its two victories are plural.
INSTANTIATE_TEST_SUITE_P(
    Records, HeroRecordsTest,
    ::testing::Values(RecordsCase{0, 0, "hero_num_games", "hero_prestige_text", "hero_total_bosses_text"},
                      RecordsCase{1, 1, "hero_num_games", "hero_prestige_text", "hero_total_bosses_text_s"},
                      RecordsCase{2, 2, "hero_num_games_s", "hero_prestige_text_s", "hero_total_bosses_text_s"}));

TEST_F(HeroCollectionTest, TheChooseButtonChoosesTheHeroAndClosesTheScreenAfterItsAnimation) {
  services::BoxesSaveHelper::Unlock("Village");
  CollectionController* controller = makeCollection();
  figure(controller, 1)->Clicked();
  ASSERT_TRUE(HeroMenu::IsOpen());
  ASSERT_TRUE(HeroMenu::instance->chooseButton.get()->getComponent<engine::ui::Button>()->click());
  // Checked before any frame runs: the choice is saved by the click itself and does not wait for
  // the closing animation.
  EXPECT_EQ(SaveHelper::CurrentHeroId(), kFireMage);
  // Stops just short of the end of the animation; the 0.1 seconds further down then carry it just
  // past.
  stepFor(HeroMenu::kCloseSeconds - 0.05);
  EXPECT_TRUE(HeroMenu::IsOpen()) << "still animating";
  stepFor(0.1);
  EXPECT_FALSE(HeroMenu::IsOpen());
}

// Pressing close again, or the back key, while the screen animates its closing: one close,
// no complaint from the screen stack, and the collection stays.
TEST_F(HeroCollectionTest, AClosingAlreadyUnderWayTakesNoFurtherCloseRequest) {
  CollectionController* controller = makeCollection();
  figure(controller, 0)->Clicked();
  ASSERT_TRUE(HeroMenu::IsOpen());
  // Opened before the first close, so it catches any complaint during the whole sequence.
  engine::LogCapture log;
  HeroMenu::instance->CloseMenu();
  stepFor(0.1);
  HeroMenu::instance->CloseMenu();
  // Choosing closes the screen too, so it is one more close request that must be ignored while the
  // first is under way.
  HeroMenu::instance->SelectHero();
  pressBack();
  EXPECT_TRUE(HeroMenu::IsOpen()) << "the back key cut the animation short";
  // Counted from the last request. The closing began earlier, so it must be over by the end of
  // this wait.
  stepFor(HeroMenu::kCloseSeconds);
  EXPECT_FALSE(HeroMenu::IsOpen());
  // Gives a second close, had one been scheduled, the time to show itself in the log.
  stepFor(0.5);
  EXPECT_FALSE(log.contains(engine::LogLevel::Error, "HeroMenu")) << "a second close reached the screen stack";
  EXPECT_FALSE(loadingHome()) << "the back key left the collection";
}

enum class OpenScreen { None, HeroScreen, Notice };

// One row: the screen open when the key is pressed, and whether that first press leaves for home.
struct BackCase {
  const char* what;
  OpenScreen open;
  bool leaves;
  // Lets the test framework print a case by its description instead of as raw bytes.
  friend void PrintTo(const BackCase& c, std::ostream* out) { *out << c.what; }
};

class BackKeyTest : public HeroCollectionTest, public ::testing::WithParamInterface<BackCase> {};

TEST_P(BackKeyTest, TheBackKeyClosesTheOpenScreenOnlyAndLeavesWhenNoneIsOpen) {
  const BackCase& c = GetParam();
  CollectionController* controller = makeCollection();
  // The adventurer is always playable and the dwarf's box is not owned, so touching the one opens
  // the hero screen and touching the other the notice.
  if (c.open == OpenScreen::HeroScreen) figure(controller, 0)->Clicked();
  if (c.open == OpenScreen::Notice) figure(controller, 2)->Clicked();
  runtime.step(kFrame);
  // The handle yields null once the controller is destroyed, so its survival can be checked
  // without following a dead pointer.
  engine::Handle<CollectionController> alive(controller);
  pressBack();
  // Fatal, because the checks below read the controller directly.
  ASSERT_TRUE(alive.get()) << c.what << ": home is let in a frame later at the soonest";
  EXPECT_FALSE(interface::MenuManager::instance->MenuOpen()) << c.what;
  // The flag, the panel and the load must agree: all three say leaving when no screen was open,
  // and none does when the key only closed one.
  EXPECT_EQ(controller->isLoading, c.leaves) << c.what;
  EXPECT_EQ(controller->loadingHomePanel.get()->activeSelf(), c.leaves) << c.what;
  EXPECT_EQ(loadingHome(), c.leaves) << c.what;
  // For the two rows with a screen, this press is the one that leaves. In the row without one, the
  // load was already under way and must not be disturbed.
  pressBack();
  EXPECT_TRUE(loadingHome()) << c.what << ": the next press leaves";
}

INSTANTIATE_TEST_SUITE_P(Screens, BackKeyTest,
                         ::testing::Values(BackCase{"no screen", OpenScreen::None, true},
                                           BackCase{"the hero screen", OpenScreen::HeroScreen, false},
                                           BackCase{"the notice", OpenScreen::Notice, false}));

// As a player: with the village bought, from home to the pack's collection, the fire mage
// chosen, back home and play: the run's hero is the fire mage.
TEST(HeroCollectionRunTest, PlayOnHomeStartsARunWithTheHeroChosenInTheCollection) {
  // This test has no fixture, so it prepares the folder and clears the static state by itself. The
  // folder comes before the runtime and is therefore destroyed after it.
  testsupport::TempDataFolder data;
  services::forgetLoadedSaves();
  world::GameData::Reset();
  engine::Input::reset();
  engine::ContentFolder::set({});
  engine::Camera::setScreenSize(540, 960);
  // Bought before the game is launched, so the fire mage is already playable when the collection
  // opens.
  services::BoxesSaveHelper::Unlock("Village");
  engine::Runtime runtime;
  engine::FrameDriver driver(runtime);
  interface::launchGame(runtime, false, "Home");
  ASSERT_TRUE(driver.runUntil([] { return interface::HomeController::instance != nullptr; }, 5, "home"));
  driver.runFor(0.5);
  ASSERT_TRUE(interface::HomeController::instance->heroesButton.get()->getComponent<engine::ui::Button>()->click());
  ASSERT_TRUE(driver.runUntil([] { return CollectionController::instance != nullptr; }, 10, "the collection"));
  HeroFigure* mage = nullptr;
  // Looked up by id, so the test does not lean on the order of the figures in the pack's scene.
  for (HeroFigure* shown : CollectionController::instance->Figures())
    if (shown->HeroId() == kFireMage) mage = shown;
  ASSERT_NE(mage, nullptr);
  engine::Input::tap({270, 420});  // the middle figure, as a finger touches it
  ASSERT_TRUE(driver.runUntil([] { return HeroMenu::IsOpen(); }, 1, "the hero screen"));
  // Confirms that the touch landed on the fire mage and not on a neighbour.
  EXPECT_EQ(HeroMenu::instance->figure.get(), mage);
  HeroMenu::instance->chooseButton.get()->getComponent<engine::ui::Button>()->click();
  // The closing has to be over before the back key is queued, because a press during the animation
  // is swallowed and home would never come.
  ASSERT_TRUE(driver.runUntil([] { return !HeroMenu::IsOpen(); }, 2, "the hero screen's closing"));
  driver.step();
  engine::Input::queueBack();
  ASSERT_TRUE(driver.runUntil([] { return interface::HomeController::instance != nullptr; }, 10, "home"));
  driver.runFor(0.5);
  interface::HomeController& home = *interface::HomeController::instance;
  // The picture is found by the name of its object, so Hero must remain a direct child in the home
  // scene.
  auto* picture = home.object()->findChild("Hero")->getComponent<engine::ui::Image>();
  EXPECT_EQ(picture->sprite, kFireMage) << "home shows the current hero";
  home.playSeeds = "5,7";
  ASSERT_TRUE(home.playButton.get()->getComponent<engine::ui::Button>()->click());
  // The controller's instance appears before its hero does, so both are awaited, in this order, to
  // avoid asking a null controller.
  ASSERT_TRUE(driver.runUntil(
      [] { return turn::GameController::instance() && turn::GameController::instance()->Hero(); }, 20, "the run"));
  EXPECT_EQ(turn::GameController::instance()->Hero()->Id(), kFireMage);
  // Static state outlives the test, so the load, the game's data and the remembered saves are
  // cleared by hand, as the fixture does for the other tests.
  interface::SceneLoaderHelper::async.reset();
  world::GameData::Reset();
  services::forgetLoadedSaves();
}

}  // namespace
