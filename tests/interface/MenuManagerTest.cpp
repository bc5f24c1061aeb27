/*
 * Drives a MenuManager through the static Open() and Close() of small screen types, then checks
 * its stack, what is shown, the draw order and the logged errors. A screen's kTypeName matches a
 * manager field, and that field's value names a template in the fixture folder. The content
 * folder, the resource cache and the static instance pointers outlive a single test, so the
 * fixture resets the first two around each one. The stack changes as soon as a screen closes,
 * while destruction and back presses wait for a frame, so tests call endFrame() before checking
 * those.
 */
#include "interface/MenuManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>

#include "engine/objects/ContentFolder.h"
#include "engine/time/FrameDriver.h"
#include "engine/input/Input.h"
#include "engine/base/Log.h"
#include "engine/objects/Resources.h"
#include "engine/objects/Runtime.h"
#include "engine/ui/Canvas.h"
#include "interface/GameComponents.h"
#include "interface/Menu.h"

namespace {

using engine::LogLevel;
using interface::Menu;
using interface::MenuManager;

// Screens of the fixture templates, one per slot the tests use.
struct TestOptionsMenu : Menu<TestOptionsMenu> {
  static constexpr const char* kTypeName = "OptionsMenu";
  // Tells copies apart: a fresh screen reads 0, so a value set by a test shows whether the same
  // copy came back.
  int state = 0;
};
struct TestCreditsMenu : Menu<TestCreditsMenu> {
  static constexpr const char* kTypeName = "CreditsMenu";
};
struct TestRateMenu : Menu<TestRateMenu> {
  static constexpr const char* kTypeName = "RateMenu";
  int state = 0;
};
// Like the revive offer: the back key does nothing.
struct TestReviveMenu : Menu<TestReviveMenu> {
  static constexpr const char* kTypeName = "ReviveMenu";
  void OnBackPressed() override {}
};
// A type whose slot names a template without the screen's component.
struct TestPauseMenu : Menu<TestPauseMenu> {
  static constexpr const char* kTypeName = "PauseMenu";
};
// A type the scene has no template for.
struct TestSpellMenu : Menu<TestSpellMenu> {
  static constexpr const char* kTypeName = "SpellMenu";
};

class MenuStack : public ::testing::Test {
 protected:
  // Runs once, before the first test builds a manager, so the fixture templates can name these
  // four screen types as components.
  static void SetUpTestSuite() {
    interface::registerGameComponents();
    auto& registry = engine::ComponentRegistry::instance();
    registry.add<TestOptionsMenu>("TestOptionsMenu");
    registry.add<TestCreditsMenu>("TestCreditsMenu");
    registry.add<TestRateMenu>("TestRateMenu");
    registry.add<TestReviveMenu>("TestReviveMenu");
  }
  // The runtime member is already built when this body runs, so makeManager() can create objects
  // in it. The cache is cleared after the folder changes, so nothing loaded from another folder
  // answers for a fixture name.
  MenuStack() {
    engine::ContentFolder::set(std::string(UPWARD_TEST_FIXTURES) + "/menus");
    engine::Resources::clearCache();
    manager = makeManager("MenuManager");
  }
  // Members are destroyed after this body, so the runtime still exists while the shared folder and
  // cache are reset for the next test.
  ~MenuStack() override {
    engine::ContentFolder::set({});
    engine::Resources::clearCache();
  }

  // A second call gives a second live manager, which takes over MenuManager::instance; the test
  // with two scenes' managers relies on that.
  static MenuManager* makeManager(const std::string& name) {
    auto* m = engine::Object::create(name)->addComponent<MenuManager>();
    m->OptionsMenu = "Options";
    m->CreditsMenu = "Credits";
    m->RateMenu = "Rate";
    m->ReviveMenu = "Revive";
    m->PauseMenu = "Plain";
    return m;
  }
  // The Canvas must sit on the menu's own object, since the component is read directly.
  static int orderOf(const Menu<>* menu) { return menu->object()->getComponent<engine::ui::Canvas>()->sortingOrder; }
  static bool shown(const Menu<>* menu) { return menu->object()->activeSelf(); }
  // One step handles queued back presses, runs component updates and removes destroyed objects.
  void endFrame() { driver.step(); }

  engine::Runtime runtime;
  engine::FrameDriver driver{runtime, false};
  MenuManager* manager = nullptr;
};

TEST_F(MenuStack, OpeningAndClosingHidesAndShowsWhatLiesUnderneath) {
  const std::map<char, std::function<void()>> open = {
      {'O', [] { TestOptionsMenu::Open(); }},  // hides what lies under it
      {'C', [] { TestCreditsMenu::Open(); }},  // hides nothing
      {'V', [] { TestReviveMenu::Open(); }},   // hides what lies under it
  };
  // Looks the instance up at each call instead of keeping a pointer, because each case opens new
  // copies of the screens.
  const std::map<char, std::function<Menu<>*()>> live = {
      {'O', [] { return TestOptionsMenu::instance; }},
      {'C', [] { return TestCreditsMenu::instance; }},
      {'V', [] { return TestReviveMenu::instance; }},
  };
  struct Case {
    std::string opens;
    std::string shownAfterOpening;  // per screen opened, '1' shown and '0' hidden
    std::string shownAfterClosingTop;
  };
  // In "OCV" the revive screen hides both others ("001"). Closing it shows Credits, and since
  // Credits hides nothing, Options shows too ("11"). In "COV" closing the revive screen shows
  // Options, but Credits stays hidden beneath it ("01").
  const Case cases[] = {
      {"OV", "01", "1"},
      {"OC", "11", "1"},
      {"OCV", "001", "11"},
      {"COV", "001", "01"},  // Options had already hidden Credits
  };
  for (const Case& c : cases) {
    for (char screen : c.opens) open.at(screen)();
    std::string shownNow, orders;
    for (std::size_t i = 0; i < c.opens.size(); ++i) {
      const Menu<>* menu = live.at(c.opens[i])();
      shownNow += shown(menu) ? '1' : '0';
      // The order follows the place in the stack, hidden screens included: the third screen of
      // "OCV" draws at 502.
      EXPECT_EQ(orderOf(menu), 500 + static_cast<int>(i)) << c.opens << " screen " << i;
    }
    EXPECT_EQ(shownNow, c.shownAfterOpening) << c.opens;
    manager->CloseMenu(*live.at(c.opens.back())());
    std::string shownAfter;
    // The bound leaves out the last screen, which was just closed.
    for (std::size_t i = 0; i + 1 < c.opens.size(); ++i) shownAfter += shown(live.at(c.opens[i])()) ? '1' : '0';
    EXPECT_EQ(shownAfter, c.shownAfterClosingTop) << c.opens;
    while (manager->MenuOpen()) manager->CloseMenu(*manager->stack().back());
    // Lets the closed copies go before the next case opens the same types again.
    endFrame();
  }
}

TEST_F(MenuStack, AScreenOpenedOnAnEmptyStackDrawsAt500AndClosingDestroysIt) {
  TestOptionsMenu::Open();
  TestCreditsMenu::Open();
  TestReviveMenu::Open();
  // Two screens lie underneath, so the order is 500 + 2.
  EXPECT_EQ(orderOf(TestReviveMenu::instance), 502);
  TestReviveMenu::Close();
  TestCreditsMenu::Close();
  TestOptionsMenu::Close();
  EXPECT_FALSE(manager->MenuOpen());
  endFrame();
  // The static pointer is cleared once the destroyed copy is really gone, which takes the frame
  // above.
  EXPECT_EQ(TestOptionsMenu::instance, nullptr);
  TestReviveMenu::Open();
  // The same type that drew at 502 now starts from 500, so the order is worked out at each opening
  // and not kept with the type.
  EXPECT_EQ(orderOf(TestReviveMenu::instance), 500);
  EXPECT_TRUE(TestReviveMenu::IsOpen());
  EXPECT_FALSE(TestOptionsMenu::IsOpen());
}

TEST_F(MenuStack, AScreenReopenedInTheFrameItClosedIsAFreshCopy) {
  TestOptionsMenu::Open();
  TestOptionsMenu::instance->state = 7;
  TestOptionsMenu::Close();
  // The closed copy still waits for the end of the frame here, so Open() must make a second copy
  // and not revive the first, whose state is 7.
  TestOptionsMenu::Open();
  EXPECT_EQ(TestOptionsMenu::instance->state, 0);
  endFrame();  // the old copy goes; the new one keeps the slot
  ASSERT_NE(TestOptionsMenu::instance, nullptr);
  EXPECT_TRUE(TestOptionsMenu::IsOpen());
}

TEST_F(MenuStack, AScreenKeptWhenClosedComesBackWithItsState) {
  TestRateMenu::Open();
  TestRateMenu* first = TestRateMenu::instance;
  first->state = 3;
  TestRateMenu::Close();
  endFrame();
  // Reading through the old pointer is valid because this screen is hidden on closing, not
  // destroyed.
  EXPECT_FALSE(first->object()->activeSelf());
  TestRateMenu::Open();
  EXPECT_EQ(TestRateMenu::instance, first);
  EXPECT_EQ(first->state, 3);
  EXPECT_TRUE(first->object()->activeSelf());
}

TEST_F(MenuStack, TheBackKeyGoesToTheTopScreenOnly) {
  engine::Input::queueBack();
  endFrame();  // nothing open: nothing happens
  TestOptionsMenu::Open();
  TestCreditsMenu::Open();
  engine::Input::queueBack();
  endFrame();
  EXPECT_FALSE(TestCreditsMenu::IsOpen());
  EXPECT_TRUE(TestOptionsMenu::IsOpen());
  // The revive screen ignores the key, and the key must not fall through to Options below it: both
  // stay, hence a stack of 2.
  TestReviveMenu::Open();
  engine::Input::queueBack();
  endFrame();
  EXPECT_TRUE(TestReviveMenu::IsOpen());
  EXPECT_EQ(manager->stack().size(), 2u);
}

TEST_F(MenuStack, MisusesAreLoggedAndChangeNothing) {
  engine::LogCapture log;
  TestOptionsMenu::Close();
  EXPECT_TRUE(log.contains(LogLevel::Error, "Trying to close menu OptionsMenu but Instance is null"));

  TestOptionsMenu::Open();
  TestCreditsMenu::Open();
  // Options lies under Credits, so the close is refused. Both remain shown because Credits does
  // not hide what is below.
  TestOptionsMenu::Close();
  EXPECT_TRUE(log.contains(LogLevel::Error, "OptionsMenu cannot be closed because it is not on top of stack"));
  EXPECT_EQ(manager->stack().size(), 2u);
  EXPECT_TRUE(shown(TestOptionsMenu::instance) && shown(TestCreditsMenu::instance));

  TestCreditsMenu::Close();
  TestOptionsMenu::Close();
  TestRateMenu::Open();
  TestRateMenu::Close();
  endFrame();
  // The rate screen's instance outlives its closing, so it can still be handed to the manager when
  // the stack is empty.
  manager->CloseMenu(*TestRateMenu::instance);
  EXPECT_TRUE(log.contains(LogLevel::Error, "RateMenu cannot be closed because menu stack is empty"));
  EXPECT_FALSE(manager->MenuOpen());
}

// Runs the presses it is given during the next frame, as a button's tap would.
struct FramePresses : engine::Component {
  std::vector<std::function<void()>> presses;
  // The list is emptied after the loop, so each press runs once. A press must not add to the list
  // while it runs, as that could invalidate the iteration.
  void update() override {
    for (auto& press : presses) press();
    presses.clear();
  }
};

// Two presses in one frame (a double tap, or the close button and the back key) close one
// screen: the second reaches neither the closing screen nor the one under it, and logs nothing.
TEST_F(MenuStack, AScreenThatIsClosingIgnoresFurtherCloseAndBackPresses) {
  auto* presses = engine::Object::create("Presses")->addComponent<FramePresses>();
  for (bool keptWhenClosed : {false, true}) {
    SCOPED_TRACE(keptWhenClosed ? "kept when closed" : "destroyed when closed");
    // Captures the flag by value, so the copies stored in the presses list keep the right screen
    // type.
    auto closeTop = [keptWhenClosed] {
      if (keptWhenClosed) TestRateMenu::Close();
      else TestCreditsMenu::Close();
    };
    TestOptionsMenu::Open();
    if (keptWhenClosed) TestRateMenu::Open();
    else TestCreditsMenu::Open();
    engine::LogCapture log;
    // Three requests meet in one frame: two closes and a back press. The stack goes from 2 to 1
    // and must stop there.
    presses->presses = {closeTop, closeTop};
    engine::Input::queueBack();
    endFrame();
    EXPECT_TRUE(TestOptionsMenu::IsOpen()) << "the back key of the closing frame";
    EXPECT_EQ(manager->stack().size(), 1u);
    EXPECT_FALSE(log.contains(LogLevel::Error, ""));
    presses->presses = {closeTop};  // a later frame: closed, no longer closing
    endFrame();
    // The error depends on what closing left behind: a destroyed screen has no instance, while a
    // kept one still has its instance but is no longer the top entry.
    EXPECT_TRUE(log.contains(LogLevel::Error, keptWhenClosed ? "not on top of stack" : "Instance is null"));
    // Closing Options also leaves the stack empty for the loop's second pass.
    engine::Input::queueBack();
    endFrame();
    EXPECT_FALSE(manager->MenuOpen()) << "the next frame's back key closes the options screen";
  }
}

TEST_F(MenuStack, OpeningAnOpenScreenAgainLeavesOneEntry) {
  TestOptionsMenu::Open();
  TestOptionsMenu::Open();
  EXPECT_EQ(manager->stack().size(), 1u);
  // A single close must empty the stack; a duplicate entry would leave the manager still open.
  TestOptionsMenu::Close();
  EXPECT_FALSE(manager->MenuOpen());
}

TEST_F(MenuStack, AScreenDestroyedWithoutClosingLeavesTheStack) {
  TestOptionsMenu::Open();
  TestReviveMenu::Open();
  // Skips Close(), so the manager must drop the entry itself. If it stayed on top, the later close
  // of Options would be refused.
  TestReviveMenu::instance->object()->destroy();
  endFrame();
  EXPECT_EQ(manager->stack().size(), 1u);
  TestOptionsMenu::Close();
  EXPECT_FALSE(manager->MenuOpen());
}

TEST_F(MenuStack, AScreenWithoutATemplateDoesNotOpen) {
  engine::LogCapture log;
  TestSpellMenu::Open();
  EXPECT_TRUE(log.contains(LogLevel::Error, "no template for SpellMenu"));
  // Fails one step later than the spell screen: its slot does name a template, but that template
  // lacks the component.
  TestPauseMenu::Open();
  EXPECT_TRUE(log.contains(LogLevel::Error, "has no PauseMenu component"));
  EXPECT_FALSE(manager->MenuOpen());
}

TEST_F(MenuStack, AnOldScenesManagerGoingLastLeavesTheNewOneInPlace) {
  MenuManager* next = makeManager("NextSceneMenuManager");
  EXPECT_EQ(MenuManager::instance, next);
  // The older manager goes after the newer one took over, so its removal must not clear the shared
  // instance. From here on the fixture's manager pointer is stale, and the test uses next.
  manager->object()->destroy();
  endFrame();
  EXPECT_EQ(MenuManager::instance, next);
  TestOptionsMenu::Open();
  EXPECT_TRUE(next->MenuOpen());
  // Opened screens become children of the manager that opened them.
  EXPECT_EQ(TestOptionsMenu::instance->object()->parent(), next->object());
  next->object()->destroy();
  endFrame();
  EXPECT_EQ(MenuManager::instance, nullptr);
}

}  // namespace
