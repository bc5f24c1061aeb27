/*
 * Opens the pack's popup notice through a real MenuManager and works it with simulated taps, back
 * presses and frames. The notice is found by its path under the manager's object, so the object
 * names matter. Tests that tap wait out the opening animation first.
 */
#include "interface/SimplePopupMenu.h"

#include <gtest/gtest.h>

#include "engine/drawing/Camera.h"
#include "engine/objects/ContentFolder.h"
#include "engine/objects/Resources.h"
#include "engine/objects/Runtime.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiHarness.h"
#include "interface/GameComponents.h"
#include "interface/inventory/InventoryHooks.h"
#include "loot/LootScreens.h"
#include "support/TempDataFolder.h"

namespace {

using interface::SimplePopupMenu;

// The pack's notice, in a scene of its own.
class SimplePopupMenuTest : public ::testing::Test {
 protected:
  SimplePopupMenuTest() {
    interface::registerGameComponents();
    engine::ContentFolder::set({});
    engine::Camera::setScreenSize(540, 960);
    // Taps reach the buttons through this object, so it must exist before the harness is used.
    engine::Object::create("EventSystem")->addComponent<engine::ui::EventSystem>();
    manager = engine::Object::create("MenuManager")->addComponent<interface::MenuManager>();
    manager->SimplePopupMenu = "Base/Menus/SimplePopupMenu";
  }

  // Declared before the runtime, so the temporary folder is removed after the runtime has shut
  // down.
  testsupport::TempDataFolder data;
  engine::Runtime runtime;
  engine::ui::UiHarness harness{runtime};
  interface::MenuManager* manager = nullptr;
};

TEST_F(SimplePopupMenuTest, ShowsItsMessageInAPanelThatPopsIn) {
  SimplePopupMenu::Show("You have no spells.");
  ASSERT_TRUE(SimplePopupMenu::IsOpen());
  EXPECT_EQ(SimplePopupMenu::instance->Text(), "You have no spells.");
  engine::Object* panel = harness.find("MenuManager/SimplePopupMenu/Menu");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(panel->localScale.x, 0);
  // Turns the duration into frames at 60 a second. The cast rounds down, so one extra frame makes
  // sure the animation has ended.
  harness.step(static_cast<int>(SimplePopupMenu::kPopInSeconds * 60) + 1);
  EXPECT_FLOAT_EQ(panel->localScale.x, 1);
}

TEST_F(SimplePopupMenuTest, ItsCloseButtonAndTheBackKeyCloseIt) {
  SimplePopupMenu::Show("x");
  harness.step(40);
  EXPECT_TRUE(harness.tap("MenuManager/SimplePopupMenu/Menu/Close"));
  EXPECT_FALSE(manager->MenuOpen());
  SimplePopupMenu::Show("x");
  // Comes right after opening, so the back key must work while the panel is still growing.
  harness.pressBack();
  EXPECT_FALSE(manager->MenuOpen());
}

TEST_F(SimplePopupMenuTest, ATapOnTheShadeBesideThePanelDoesNotCloseIt) {
  SimplePopupMenu::Show("x");
  harness.step(40);
  // This point lies near a corner of the 540 by 960 screen, clear of the panel.
  harness.tapAt({20, 20});
  EXPECT_TRUE(SimplePopupMenu::IsOpen());
}

// The loot rules' notices (a locked chest, a full inventory): a new one takes the place of
// the one shown, and the screen under it stays in sight.
TEST_F(SimplePopupMenuTest, ANoticeOfTheLootRulesTakesThePlaceOfTheOneShown) {
  // Connects the loot rules' popup calls to this screen; Reset() below undoes it, as the
  // connection is shared beyond this test.
  interface::installInventoryHooks();
  loot::LootScreens::ShowPopup("This chest is locked.");
  loot::LootScreens::ShowPopup("Your inventory is full.");
  ASSERT_TRUE(SimplePopupMenu::IsOpen());
  EXPECT_EQ(SimplePopupMenu::instance->Text(), "Your inventory is full.");
  EXPECT_EQ(manager->stack().size(), 1u);
  EXPECT_FALSE(SimplePopupMenu::instance->DisableMenusUnderneath);
  loot::LootScreens::Reset();
}

}  // namespace
