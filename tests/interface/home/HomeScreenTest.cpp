/*
 * Runs the home screen's controller, boss shelf and menus against temporary saves, on objects put
 * together in code. A test first writes the saves it needs through the save helpers, then builds
 * the manager, shelf or home object, steps the runtime, and reads the result back from the
 * components or the saves. That order matters, because the builders wire an object while it is
 * inactive and switch it on last. Saves, game data, the content folder and the launch flag are
 * shared by the whole process, so the fixture resets them before each test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/base/Log.h"
#include "engine/drawing/Camera.h"
#include "engine/objects/ContentFolder.h"
#include "engine/objects/Resources.h"
#include "engine/objects/Runtime.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "interface/GameComponents.h"
#include "interface/MenuManager.h"
#include "interface/home/BossManager.h"
#include "interface/home/BossShelf.h"
#include "interface/home/HomeController.h"
#include "interface/home/OptionsMenu.h"
#include "interface/home/QuestDiamondsPopupMenu.h"
#include "interface/home/RateMenu.h"
#include "interface/loading/LoadingGamePanel.h"
#include "services/PreferencesHelper.h"
#include "services/save/BoxesSaveHelper.h"
#include "services/save/CachedSave.h"
#include "services/save/DefeatedBossSaveHelper.h"
#include "services/save/HeroesGamesSaveHelper.h"
#include "services/save/NewBossSaveHelper.h"
#include "services/save/QuestSaveHelper.h"
#include "services/save/SaveHelper.h"
#include "support/TempDataFolder.h"
#include "world/GameData.h"

namespace {

using interface::BossShelf;
using interface::HomeController;
using services::SaveHelper;

// The length of one frame in seconds; tests that step once pass it directly, the others go through
// stepFor.
constexpr double kFrame = 1.0 / 60;
// The part before the first underscore names the box a boss belongs to. The tests rely on two
// bosses sharing the forest and one standing in the village, which a new save does not own.
const std::vector<std::string> kBosses{"forest_GoblinChief", "forest_BossTroll", "village_MadWizard"};

// A home screen made in code over the pack's screens and boss templates.
class HomeScreenTest : public ::testing::Test {
 protected:
  // The members at the end of the class are built before this body runs, so the runtime already
  // exists when the first objects are created.
  HomeScreenTest() {
    interface::registerGameComponents();
    engine::ContentFolder::set({});
    engine::Camera::setScreenSize(540, 960);
    // A save loaded by an earlier test would otherwise still be in memory and hide what this test
    // writes.
    services::forgetLoadedSaves();
    world::GameData::Reset();
    // The flag is static and outlives a test. The intro test needs it false, or its first visit
    // would not count as the first of the launch.
    HomeController::isLaunched = false;
    engine::Object::create("EventSystem")->addComponent<engine::ui::EventSystem>();
    // The menus are given as template paths, so the tests open them from the pack; only the home
    // object, the shelf and the boss manager are made by hand.
    auto* menus = engine::Object::create("MenuManager")->addComponent<interface::MenuManager>();
    menus->OptionsMenu = "Base/Home/OptionsMenu";
    menus->CreditsMenu = "Base/Home/CreditsMenu";
    menus->RateMenu = "Base/Home/RateMenu";
    menus->QuestDiamondsPopupMenu = "Base/Home/QuestDiamondsPopupMenu";
  }
  // Runs before the members are destroyed, so the loaded saves are dropped while the data folder
  // and the runtime still exist.
  ~HomeScreenTest() override { services::forgetLoadedSaves(); }

  // Must come after the defeated bosses and the next boss are saved, and before the shelf, which
  // is the order the tests use.
  void makeBossManager() {
    engine::Object* o = engine::Object::create("Bosses");
    o->setActive(false);
    auto* manager = o->addComponent<interface::BossManager>();
    for (const auto& id : kBosses) {
      // For "forest_GoblinChief" the box is "forest"; the next line raises its first letter and
      // gives "Forest/Characters/forest_GoblinChief".
      const std::string box = id.substr(0, id.find('_'));
      manager->bossPrefabs.push_back(std::string(1, char(std::toupper(box[0]))) + box.substr(1) + "/Characters/" + id);
    }
    // Switched on only now, so that the manager finds its list of templates filled when it wakes.
    o->setActive(true);
  }
  // A shelf with one layout per count up to `layouts`, each slot holding a BossSprite image.
  BossShelf* makeShelf(int layouts) {
    // With `layouts` at 3 this makes Layout1 to Layout3 with one, two and three slots, six in all.
    engine::Object* o = engine::Object::create("BossShelf");
    o->setActive(false);
    auto* shelf = o->addComponent<BossShelf>();
    for (int n = 1; n <= layouts; ++n) {
      engine::Object* layout = engine::Object::create("Layout" + std::to_string(n), o);
      // The inner call makes the slot under the layout and the outer one puts the image under that
      // slot. shownSprites finds the image by the name "BossSprite", so the two must agree.
      for (int i = 0; i < n; ++i)
        engine::Object::create("BossSprite", engine::Object::create("Slot" + std::to_string(i), layout))
            ->addComponent<engine::ui::Image>();
      // The layout at index i has i + 1 slots; the expected sprite counts are worked out from
      // this.
      shelf->bossPositions.push_back({"", layout});
    }
    engine::Object* message = engine::Object::create("Message", o);
    message->addComponent<engine::ui::Text>();
    shelf->bossMessage.object = message;
    o->setActive(true);
    return shelf;
  }
  // A null shelf leaves the reference unset, for the tests that do not need bosses or that name
  // one themselves.
  HomeController* makeHome(BossShelf* shelf) {
    engine::Object* o = engine::Object::create("Home");
    o->setActive(false);
    auto* home = o->addComponent<HomeController>();
    if (shelf) home->bossShelf.object = shelf->object();
    engine::Object* panel = engine::Object::create("LoadingGamePanel", o);
    // The panel starts hidden, so a later activeSelf() that reads true can only come from the
    // controller opening it.
    panel->setActive(false);
    panel->addComponent<interface::LoadingGamePanel>();
    home->loadingGamePanel.object = panel;
    o->setActive(true);
    return home;
  }
  // Steps whole frames until at least `seconds` have gone by: 0.11 s takes seven frames, as six
  // reach only 0.1 s.
  void stepFor(double seconds) {
    for (double t = 0; t < seconds; t += kFrame) runtime.step(kFrame);
  }
  // Reads just the layout the shelf chose, and skips slots it switched off. The shelf must have
  // chosen one already, because the index is used unchecked.
  std::vector<std::string> shownSprites(BossShelf* shelf) {
    std::vector<std::string> sprites;
    engine::Object* layout = shelf->bossPositions[shelf->LayoutIndex()].get();
    for (engine::Object* slot : layout->children())
      if (slot->activeSelf()) sprites.push_back(slot->findChild("BossSprite")->getComponent<engine::ui::Image>()->sprite);
    return sprites;
  }

  // Declared before the runtime, so the folder is made first and removed last, after the scene is
  // gone.
  testsupport::TempDataFolder data;
  engine::Runtime runtime;
};

// `shown` is the full list of boss ids in order, while `layoutIndex` counts from 0 and limits how
// many of them get a sprite. `loggedUnknown` tells whether an error naming "old_Boss" is expected.
struct ShelfCase {
  const char* what;
  std::vector<std::string> defeated;
  std::string next;  // "" keeps the default
  int layouts;
  std::vector<std::string> shown;
  int layoutIndex;
  bool loggedUnknown;
};

class ShelfTest : public HomeScreenTest, public ::testing::WithParamInterface<ShelfCase> {};

TEST_P(ShelfTest, TheShelfShowsTheDefeatedBossesThenTheNextOne) {
  const ShelfCase& c = GetParam();
  const std::string hero = SaveHelper::CurrentHeroId();
  for (const auto& id : c.defeated) services::DefeatedBossSaveHelper(hero).DefeatBoss(id);
  // Without this call no next boss is stored, and the first case then expects the goblin chief.
  if (!c.next.empty()) services::NewBossSaveHelper::SetNewBoss(hero, c.next);
  // Opened before the manager and the shelf exist, so errors logged while they wake are caught
  // too.
  engine::LogCapture log;
  makeBossManager();
  BossShelf* shelf = makeShelf(c.layouts);
  stepFor(1.0);
  EXPECT_EQ(shelf->BossIds(), c.shown) << c.what;
  EXPECT_EQ(shelf->LayoutIndex(), c.layoutIndex) << c.what;
  EXPECT_EQ(log.contains(engine::LogLevel::Error, "old_Boss"), c.loggedUnknown) << c.what;
  // The sprites cannot outnumber the slots. In the last case three bosses meet layout 1 with two
  // slots, so min(3, 1 + 1) = 2 sprites show although BossIds still lists all three.
  EXPECT_EQ(shownSprites(shelf).size(), std::min<std::size_t>(c.shown.size(), c.layoutIndex + 1)) << c.what;
}

// The second case also proves that an unknown id is left out of the list instead of leaving a gap:
// two known bosses remain, which picks layout 1.
INSTANTIATE_TEST_SUITE_P(
    Saves, ShelfTest,
    ::testing::Values(
        ShelfCase{"new installation", {}, "", 3, {"forest_GoblinChief"}, 0, false},
        ShelfCase{"a saved boss this pack lacks", {"forest_GoblinChief", "old_Boss"}, "forest_BossTroll", 3,
                  {"forest_GoblinChief", "forest_BossTroll"}, 1, true},
        ShelfCase{"more bosses than layouts", {"forest_GoblinChief", "forest_BossTroll"}, "village_MadWizard", 2,
                  {"forest_GoblinChief", "forest_BossTroll", "village_MadWizard"}, 1, false}));

// No next boss is saved here, so it starts as the goblin chief, who is already defeated. The
// replacement must reach the save as well as the shelf, hence the two expectations.
TEST_F(HomeScreenTest, AMetNextBossIsReplacedByAnUndefeatedOneOfAnUnlockedBox) {
  const std::string hero = SaveHelper::CurrentHeroId();
  services::DefeatedBossSaveHelper(hero).DefeatBoss("forest_GoblinChief");
  makeBossManager();
  BossShelf* shelf = makeShelf(3);
  stepFor(0.1);
  // The village is not owned: the troll is the only one left.
  EXPECT_EQ(services::NewBossSaveHelper::NewBoss(hero), "forest_BossTroll");
  EXPECT_EQ(shelf->BossIds(), (std::vector<std::string>{"forest_GoblinChief", "forest_BossTroll"}));
}

TEST_F(HomeScreenTest, WithNoBossLeftInTheOwnedBoxesTheShelfAsksForABox) {
  const std::string hero = SaveHelper::CurrentHeroId();
  services::DefeatedBossSaveHelper(hero).DefeatBoss("forest_GoblinChief");
  services::DefeatedBossSaveHelper(hero).DefeatBoss("forest_BossTroll");
  // The stored next boss is one already defeated, so the shelf has to look for another and finds
  // none.
  services::NewBossSaveHelper::SetNewBoss(hero, "forest_BossTroll");
  makeBossManager();
  BossShelf* shelf = makeShelf(3);
  stepFor(0.1);
  // The troll is both defeated and stored as next, yet he is listed once: two ids, not three.
  EXPECT_EQ(shelf->BossIds().size(), 2u);
  EXPECT_TRUE(shelf->bossMessage.get()->activeSelf());
  // Only asks for some text, so that the test does not depend on the wording or the language.
  EXPECT_NE(shelf->bossMessage.get()->getComponent<engine::ui::Text>()->text, "");
}

TEST_F(HomeScreenTest, TheFirstBossQuestGrantsItsDiamondsOnceAndIsDoneBeforeThey) {
  services::DefeatedBossSaveHelper(HomeController::kFirstHero).DefeatBoss("forest_GoblinChief");
  // The expectations are relative to this amount, so the diamonds of a new save may change freely.
  const int before = SaveHelper::Diamonds();
  bool doneWhenGranted = false;
  // Looks at the quest at the very moment the diamonds change. Were the quest marked done
  // afterwards, the flag would stay false although the end result looked the same.
  auto watch = SaveHelper::OnDiamondsChange.connect(
      [&] { doneWhenGranted = services::QuestSaveHelper::IsDone(HomeController::kFirstBossQuest); });
  makeHome(nullptr);
  runtime.step(kFrame);
  // The callback holds a reference to a local variable and must not stay connected beyond this
  // test.
  SaveHelper::OnDiamondsChange.disconnect(watch);
  EXPECT_EQ(SaveHelper::Diamonds(), before + HomeController::kQuestDiamonds);
  EXPECT_TRUE(doneWhenGranted);
  // Stops the test here if the popup is closed, because the next line reads through its instance.
  ASSERT_TRUE(interface::QuestDiamondsPopupMenu::IsOpen());
  EXPECT_NE(interface::QuestDiamondsPopupMenu::instance->Text().find("<sprite index=0>"), std::string::npos);

  makeHome(nullptr);  // the next visit
  runtime.step(kFrame);
  // Still one reward above the start: the second visit finds the quest done in the save.
  EXPECT_EQ(SaveHelper::Diamonds(), before + HomeController::kQuestDiamonds);
}

// The victory is the same as in the test above and only the hero differs, so the quest must look
// at the first hero's own save.
TEST_F(HomeScreenTest, AnotherHerosFirstVictoryGrantsNothing) {
  services::DefeatedBossSaveHelper("village_FireMage").DefeatBoss("forest_GoblinChief");
  const int before = SaveHelper::Diamonds();
  makeHome(nullptr);
  runtime.step(kFrame);
  EXPECT_EQ(SaveHelper::Diamonds(), before);
  EXPECT_FALSE(interface::QuestDiamondsPopupMenu::IsOpen());
}

struct RateCase {
  int runs;
  std::vector<std::string> boughtBoxes;
  bool offered;
};

class RateTest : public HomeScreenTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(RateTest, TheRatePopupIsOfferedOnceToAPlayerWhoPlayedAndBought) {
  for (int run = 0; run < GetParam().runs; ++run) services::HeroesGamesSaveHelper::AddGame("base_SimpleAdventurer");
  for (const auto& box : GetParam().boughtBoxes) services::BoxesSaveHelper::Unlock(box);
  makeHome(nullptr);
  runtime.step(kFrame);
  EXPECT_EQ(interface::RateMenu::IsOpen(), GetParam().offered);
  // Offering the popup also switches its preference off, which is what keeps it from returning.
  // When it is not offered the preference stays on, so a later visit can still offer it.
  EXPECT_EQ(services::PreferencesHelper::RatePopupIsEnabled(), !GetParam().offered);
}

// Each refused case falls one short in a single condition, one box instead of two or six runs
// instead of seven, so both limits are pinned.
INSTANTIATE_TEST_SUITE_P(Progress, RateTest,
                         ::testing::Values(RateCase{7, {"Village", "Mine"}, true}, RateCase{7, {"Village"}, false},
                                           RateCase{6, {"Village", "Mine"}, false}));

TEST_F(HomeScreenTest, OptionsTogglesShowAndWriteThePreferences) {
  // Written before the menu is shown, and set to the opposite of the untouched sound preference,
  // so a toggle that ignored the saves or read the wrong one would be noticed.
  services::PreferencesHelper::SaveMusicIsEnabled(false);
  interface::OptionsMenu::Show(nullptr);
  ASSERT_TRUE(interface::OptionsMenu::IsOpen());
  auto* options = interface::OptionsMenu::instance;
  auto* music = options->musicToggle.get()->getComponent<engine::ui::Toggle>();
  auto* sound = options->soundToggle.get()->getComponent<engine::ui::Toggle>();
  EXPECT_FALSE(music->isOn);
  EXPECT_TRUE(sound->isOn);
  // Goes through the setter, not the isOn field, because the menu has to hear of the change to
  // write the preference.
  music->setIsOn(true);
  sound->setIsOn(false);
  EXPECT_TRUE(services::PreferencesHelper::MusicIsEnabled());
  EXPECT_FALSE(services::PreferencesHelper::SoundIsEnabled());
}

TEST_F(HomeScreenTest, PlayStartsARunWithTheShelfsBossesOnce) {
  makeBossManager();
  BossShelf* shelf = makeShelf(3);
  HomeController* home = makeHome(shelf);
  // Lets the shelf work out its bosses first; Play is called without ids and takes them from
  // there.
  stepFor(0.5);
  // The text is split at the comma: the first number becomes the environment seed, the second the
  // level seed, and a minus sign is allowed.
  home->Play("12,-3");
  EXPECT_EQ(world::GameData::bossIds, "forest_GoblinChief");
  EXPECT_EQ(world::GameData::envSeed, 12);
  EXPECT_EQ(world::GameData::levelSeed, -3);
  engine::Object* panel = home->loadingGamePanel.get();
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(panel->getComponent<interface::LoadingGamePanel>()->loadSceneId, "Game");
  // Both the seeds and the boss differ from the first press, so a second run that got through
  // would show in the data.
  home->Play("1,1", "forest_BossTroll");  // a second press while the panel is up
  EXPECT_EQ(world::GameData::bossIds, "forest_GoblinChief");
  EXPECT_EQ(world::GameData::envSeed, 12);
}

TEST_F(HomeScreenTest, SeedsThatAreNotTwoNumbersOpenNothing) {
  HomeController* home = makeHome(nullptr);
  engine::LogCapture log;
  // One number is not enough. The expectations also fix how far Play gets: it is marked as loading
  // and the boss is stored, but the panel stays hidden.
  home->Play("12", "forest_BossTroll");
  EXPECT_TRUE(home->isLoading);
  EXPECT_EQ(world::GameData::bossIds, "forest_BossTroll");
  EXPECT_FALSE(home->loadingGamePanel.get()->activeSelf());
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "seeds"));
}

// A page the pack lacks leaves the home screen usable: no panel, and play still starts a run.
TEST_F(HomeScreenTest, APageThePackLacksKeepsTheHomeScreen) {
  // Made while the real pack is still in place, so only the page lookup below meets the empty
  // folder.
  HomeController* home = makeHome(nullptr);
  const std::filesystem::path emptyPack = data.path() / "pack";
  std::filesystem::create_directories(emptyPack);
  engine::ContentFolder::set(emptyPack);
  // A template loaded earlier would be served from the cache and the empty folder would go
  // unnoticed.
  engine::Resources::clearCache();
  engine::LogCapture log;
  home->Boxes();
  // Put back before the checks, since the folder is shared by the process and Play below needs the
  // real pack.
  engine::ContentFolder::set({});
  EXPECT_FALSE(home->isLoading);
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Boxes"));
  home->Play("12,-3");
  EXPECT_TRUE(home->loadingGamePanel.get()->activeSelf());
}

TEST_F(HomeScreenTest, TheBoxesButtonOpensTheBoxCollection) {
  HomeController* home = makeHome(nullptr);
  // A page uses a panel of its own, apart from the game's. It is wired after the home object woke,
  // so the controller must read the field when the button is pressed.
  engine::Object* panel = engine::Object::create("LoadingPagePanel", home->object());
  panel->setActive(false);
  panel->addComponent<interface::LoadingGamePanel>();
  home->loadingPagePanel.object = panel;
  home->Boxes();
  EXPECT_TRUE(home->isLoading);
  EXPECT_TRUE(panel->activeSelf());
  EXPECT_EQ(panel->getComponent<interface::LoadingGamePanel>()->loadSceneId, "Boxes");
}

TEST_F(HomeScreenTest, TheIntroShowsOnlyAtTheFirstHomeVisitOfALaunch) {
  // Two home objects are made within one launch; the flag set by the first visit is what the
  // second one meets.
  for (bool expectIntro : {true, false}) {
    engine::Object* o = engine::Object::create("Home");
    o->setActive(false);
    auto* home = o->addComponent<HomeController>();
    // The handle turns null once the object is destroyed, so it can be asked after the step; a
    // plain pointer would dangle by then.
    engine::Handle<engine::Object> intro(engine::Object::create("Intro", o));
    home->introCanvas.object = intro.get();
    o->setActive(true);
    runtime.step(kFrame);
    EXPECT_EQ(static_cast<bool>(intro.get()), expectIntro);
  }
}

}  // namespace
