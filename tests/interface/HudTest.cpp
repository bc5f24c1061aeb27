// The heads-up display of the pack's game scene, played through taps: the action bar, the
// pass button, the contextual trays and the square-selection bar.
#include <gtest/gtest.h>

#include "engine/drawing/Camera.h"
#include "engine/time/FrameDriver.h"
#include "engine/base/Log.h"
#include "engine/objects/Runtime.h"
#include "engine/sound/RecordingAudioBackend.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiHarness.h"
#include "interface/FireEventButton.h"
#include "interface/GameComponents.h"
#include "interface/GameUIManager.h"
#include "interface/HudHooks.h"
#include "interface/LootIcon.h"
#include "interface/ScreenToggle.h"
#include "interface/SimplePopupMenu.h"
#include "interface/SpecialActionManager.h"
#include "engine/objects/Resources.h"
#include "engine/objects/Template.h"
#include "engine/time/Tweens.h"
#include "loot/Loot.h"
#include "loot/LootScreens.h"
#include "loot/carriers/SpellCarrier.h"
#include "loot/spells/SpellCaster.h"
#include "turn/characters/Hero.h"
#include "turn/characters/CharactersManager.h"
#include "turn/characters/HeroLootHooks.h"
#include "world/board/GridWorld.h"
#include "world/board/Square.h"
#include "services/Lang.h"
#include "support/PackGame.h"
#include "support/PackHudScene.h"
#include "support/TempDataFolder.h"
#include "turn/GameController.h"
#include "turn/InterfaceHooks.h"
#include "turn/SquareSelection.h"
#include "turn/characters/Character.h"
#include "world/GameContext.h"
#include "world/GameData.h"
#include "world/board/InGameEntity.h"

namespace {

using interface::GameUIManager;
using interface::SimplePopupMenu;
using interface::SpecialAction;
using interface::SpecialActionManager1;
using interface::SpecialActionManager2;

// Writes down the events the hero receives that the trays fire.
struct EventSpy : world::GameComponent {
  // Never cleared, so each check lists everything heard since Start(), in order.
  std::vector<std::string> heard;
  // rfind with position 0 is a prefix test: "TrayA" is kept, while "OnMoveFinish" is not. Without
  // the filter the game's own events would end up in the lists the tests compare.
  bool OnEvent(const std::string& eventId, world::EventArgs*) override {
    if (eventId.rfind("Tray", 0) == 0 || eventId == "CastSpell") heard.push_back(eventId);
    return false;
  }
};

// Stands in for a selection in progress. Either ending is counted and then removes the selection
// from the controller, so a test that wants another one has to set it again. The game pointer must
// be set before either is called.
struct FakeSelection : turn::SquareSelection {
  turn::GameController* game = nullptr;
  int submitted = 0, cancelled = 0;
  void SquareClicked(world::Square*) override {}
  void SubmitSquareSelection() override {
    ++submitted;
    game->SetSquareSelector(nullptr);
  }
  void CancelSquareSelection() override {
    ++cancelled;
    game->SetSquareSelector(nullptr);
  }
};

// The three pointers stay null until Start() has run, so every test calls it before it uses them
// or the helpers below. Static game data that the scene should start with has to be set before
// that call.
class HudTest : public testsupport::PackHudScene {
 protected:
  turn::GameController* game = nullptr;
  GameUIManager* hud = nullptr;
  EventSpy* spy = nullptr;

  void Start() {
    game = testsupport::StartPackGame(runtime, driver, 10.0);
    ASSERT_NE(game, nullptr);
    hud = GameUIManager::instance;
    ASSERT_NE(hud, nullptr);
    // The spy sits on the hero's own object, because that is where the trays send their events.
    spy = game->Hero()->object()->addComponent<EventSpy>();
  }
  int Points() const { return game->HeroCharacter()->ActionPoints(); }
  // Adds the "Game/HUD/" prefix. harness.tap() gets no such help and needs the full path.
  engine::Object* Hud(const std::string& path) const { return harness.find("Game/HUD/" + path); }
  // False for an inactive object and for one that does not exist. A check that something is not
  // shown therefore also passes if its path is misspelt.
  bool Shown(const std::string& path) const {
    engine::Object* o = Hud(path);
    return o && o->activeInHierarchy();
  }
  // Empty when no popup is open, so the popup's instance is touched only while there is one.
  std::string Notice() const { return SimplePopupMenu::IsOpen() ? SimplePopupMenu::instance->Text() : ""; }

  // Builds a record that a tray turns into a button. Tests that need another type, picture or text
  // change the fields afterwards.
  static SpecialAction Action(const std::string& tag, const std::string& eventId) {
    SpecialAction action;
    action.type = "FireEvent";
    action.tagId = tag;
    action.eventId = eventId;
    action.icon = "base_Dagger";
    action.actionIcon = "ThrowIcon";
    return action;
  }
  static interface::LootIcon* TrayIcon(interface::SpecialActionTray& tray) { return tray.Icon(); }
  // Looks at whether the picture is enabled, not at whether its object is active.
  static bool IconShown(interface::SpecialActionTray& tray) { return tray.Icon()->Icon()->enabled(); }
};

TEST_F(HudTest, ThePassButtonSpendsEveryPointThenTellsTheStormAndTheNextTurnComes) {
  Start();
  ASSERT_EQ(Points(), 3);
  int passes = 0, turns = 0;
  // The notification is static and the lambda refers to locals of this test. The scoped connection
  // ends with the test, before a later one could raise the event into dead variables.
  engine::ScopedConnection<> passCount(world::GameContext::OnPassAction, [&] {
    EXPECT_EQ(Points(), 0) << "the points are spent before the notification";
    ++passes;
  });
  engine::ScopedConnection<> turnCount(turn::GameController::OnHeroTurnStart, [&] { ++turns; });
  ASSERT_TRUE(harness.tap("Game/HUD/Powers/Pass"));
  EXPECT_EQ(passes, 1);
  // Waits for the other characters to finish their turn; 20 is the limit after which the wait
  // fails.
  EXPECT_TRUE(driver.runUntil([&] { return game->HeroCanPlay(); }, 20, "the next hero turn"));
  EXPECT_EQ(turns, 1);
  // Checked again after the full round, to show that nothing in it counted as a second pass.
  EXPECT_EQ(passes, 1);
}

TEST_F(HudTest, ThePassButtonDoesNothingWhileAScreenIsOpen) {
  Start();
  SimplePopupMenu::Show("x");
  int passes = 0;
  engine::ScopedConnection<> passCount(world::GameContext::OnPassAction, [&] { ++passes; });
  // Calls the handler itself instead of tapping. This tests the handler's own refusal, whether or
  // not the popup covers the button.
  hud->PassButtonClicked();
  EXPECT_EQ(passes, 0);
  EXPECT_EQ(Points(), 3);
}

TEST_F(HudTest, WithNothingCarriedTheInventoryAndSpellButtonsToggleTheirNotices) {
  Start();
  EXPECT_TRUE(Shown("Powers/Spell"));
  EXPECT_FALSE(Shown("Powers/Spells"));
  EXPECT_FALSE(Shown("Powers/Spell/ManaCost")) << "no spell, no cost";
  EXPECT_EQ(Hud("Powers/Spell/Icon")->getComponent<engine::ui::Image>()->sprite, "SpellsIcon");

  ASSERT_TRUE(harness.tap("Game/HUD/Powers/Inventory"));
  EXPECT_EQ(Notice(), services::Lang::Str("empty_inventory"));
  // The second press goes straight to the handler and must close the notice that the tap opened.
  // The spell button below is checked the same way.
  hud->ShowInventory();
  EXPECT_FALSE(SimplePopupMenu::IsOpen());
  ASSERT_TRUE(harness.tap("Game/HUD/Powers/Spell"));
  EXPECT_EQ(Notice(), services::Lang::Str("empty_spells"));
  hud->SpellButtonClicked();
  EXPECT_FALSE(SimplePopupMenu::IsOpen());
  EXPECT_EQ(Points(), 3) << "none of it costs a point";
}

// The tray compares its number of buttons with the highest since it was last empty. Traced below:
// 1 and 2 are new highs and pulse, going back to 1 and again to 2 does not, and emptying the tray
// starts the count afresh, so the next 1 pulses again.
TEST_F(HudTest, ATrayPulsesWhenItHoldsMoreButtonsThanEverSinceItWasLastEmpty) {
  Start();
  auto& tray = *SpecialActionManager2::instance;
  EXPECT_FALSE(IconShown(tray)) << "an empty tray shows nothing";
  engine::Object& icon = *TrayIcon(tray)->object();
  // Asks for the tween right after the change, without a step in between. The wait beforehand
  // matters: a pulse still running from the last change would be taken for a new one.
  auto pulsedAfter = [&](auto change) {
    driver.runFor(1);  // any pulse before has ended
    change();
    return engine::tweens().isTweening(icon);
  };
  EXPECT_TRUE(pulsedAfter([&] { tray.Add(Action("A", "TrayA")); }));   // 0 -> 1
  EXPECT_TRUE(pulsedAfter([&] { tray.Add(Action("B", "TrayB")); }));   // 1 -> 2
  EXPECT_FALSE(pulsedAfter([&] { tray.RemoveByTag("B"); }));           // 2 -> 1
  EXPECT_FALSE(pulsedAfter([&] { tray.Add(Action("B", "TrayB")); }));  // 1 -> 2 again
  EXPECT_FALSE(pulsedAfter([&] { tray.RemoveByTag("A"); tray.RemoveByTag("B"); }));  // -> 0
  EXPECT_TRUE(pulsedAfter([&] { tray.Add(Action("A", "TrayA")); }));   // 0 -> 1
  SpecialAction other = Action("C", "TrayC");
  // The tray held one button, A, before this record, so a size of 1 below means that it was
  // ignored.
  other.type = "Other";
  tray.Add(other);
  EXPECT_EQ(tray.Buttons().size(), 1u) << "only FireEvent records make buttons";
}

TEST_F(HudTest, RemovingATagLeavesTheOtherButtonsAndTheIconCopiesALoneButton) {
  Start();
  auto& tray = *SpecialActionManager2::instance;
  // Two buttons share tag A, so one removal has to take both: three buttons become one.
  tray.Add(Action("A", "TrayA"));
  tray.Add(Action("A", "TrayA"));
  SpecialAction b = Action("B", "TrayB");
  b.icon = "base_SparkSpell";
  b.text = "Lvl. 2";
  tray.Add(b);
  // With several buttons the icon shows the sign for unfolding. Once a single one is left, it
  // takes over that button's picture and text.
  EXPECT_EQ(TrayIcon(tray)->Icon()->sprite, "ExpandIcon");
  tray.RemoveByTag("A");
  ASSERT_EQ(tray.Buttons().size(), 1u);
  EXPECT_EQ(tray.Buttons().front()->buttonTag, "B");
  EXPECT_EQ(TrayIcon(tray)->Icon()->sprite, "base_SparkSpell");
  EXPECT_EQ(TrayIcon(tray)->TextValue(), "Lvl. 2");
}

TEST_F(HudTest, TheTrayIconPressesALoneButtonAndUnfoldsSeveral) {
  Start();
  auto& tray = *SpecialActionManager2::instance;
  // The weapon's throw button reaches the second tray through the loot rules' hook; it names
  // no loot, so nothing of it can be gone.
  loot::TakeAction throwButton;
  throwButton.tag = "A";
  throwButton.eventId = "TrayA";
  throwButton.icon = "base_Dagger";
  throwButton.actionIcon = "ThrowIcon";
  loot::LootScreens::AddSecondTrayAction(throwButton);
  ASSERT_EQ(tray.Buttons().size(), 1u);
  // With one button in the tray, a tap on the icon is a press of that button.
  ASSERT_TRUE(harness.tap("Game/HUD/Tray2/Icon"));
  EXPECT_EQ(spy->heard, (std::vector<std::string>{"TrayA"}));
  EXPECT_EQ(Points(), 3) << "the button spends nothing itself";

  // With a second button, the same tap only unfolds the panel or folds it again and fires nothing;
  // the buttons are then pressed in the panel.
  tray.Add(Action("B", "TrayB"));
  EXPECT_FALSE(tray.Expanded());
  ASSERT_TRUE(harness.tap("Game/HUD/Tray2/Icon"));
  EXPECT_TRUE(tray.Expanded());
  // The button's object name is read from the tray, since the path for the tap is built from it.
  engine::Object* second = tray.Buttons()[1]->object();
  ASSERT_TRUE(harness.tap("Game/HUD/Tray2/Panel/" + second->name));
  EXPECT_EQ(spy->heard, (std::vector<std::string>{"TrayA", "TrayB"}));
  ASSERT_TRUE(harness.tap("Game/HUD/Tray2/Icon"));
  EXPECT_FALSE(tray.Expanded());
  // The hook finds buttons by tag too, so B stays although both are in the same tray.
  loot::LootScreens::RemoveSecondTrayAction("A");
  ASSERT_EQ(tray.Buttons().size(), 1u);
  EXPECT_EQ(tray.Buttons().front()->buttonTag, "B");
}

TEST_F(HudTest, ATakeButtonWhoseLootIsGoneDoesNothingAndLeavesTheTray) {
  Start();
  auto* lootObject = engine::Object::create("base_Dagger");
  loot::TakeAction take;
  take.tag = "DisplayLootChoiceBtn";
  take.eventId = "TrayTake";
  take.loot = lootObject;
  take.icon = "base_Dagger";
  loot::LootScreens::AddTakeAction(take);
  auto& tray = *SpecialActionManager1::instance;
  ASSERT_EQ(tray.Buttons().size(), 1u);
  // destroy() only asks for it and destroyPending() carries it out. Both must come before the tap,
  // so that the button finds its loot gone when it is pressed.
  lootObject->destroy();
  runtime.destroyPending();
  ASSERT_TRUE(harness.tap("Game/HUD/Tray1/Icon"));
  // The press fires no event, but it does remove the button, and the icon of the emptied tray
  // disappears with it.
  EXPECT_TRUE(spy->heard.empty());
  EXPECT_TRUE(tray.Buttons().empty());
  EXPECT_FALSE(IconShown(tray));
}

TEST_F(HudTest, TheSelectionBarReplacesTheActionBarAndTheTraysWaitForIt) {
  Start();
  FakeSelection selection;
  selection.game = game;
  auto& tray = *SpecialActionManager2::instance;
  tray.Add(Action("A", "TrayA"));

  // The controller gets its selection before the bar is shown, as the buttons of the bar end the
  // selection the controller holds.
  game->SetSquareSelector(&selection);
  loot::LootScreens::DisplaySquareSelector("SELECT A SQUARE", {game->Hero()->CurrentSquare()});
  EXPECT_FALSE(Shown("Powers"));
  EXPECT_TRUE(Shown("SquareSelector"));
  EXPECT_EQ(Hud("SquareSelector/Text")->getComponent<engine::ui::Text>()->text, "SELECT A SQUARE");
  EXPECT_TRUE(Hud("SquareSelector/Ok")->getComponent<engine::ui::Button>()->interactable);
  // The tap still reaches the icon, hence the true result, but the tray must not fire while a
  // selection is running.
  ASSERT_TRUE(harness.tap("Game/HUD/Tray2/Icon"));
  EXPECT_TRUE(spy->heard.empty()) << "never two selections at once";
  ASSERT_TRUE(harness.tap("Game/HUD/SquareSelector/Ok"));
  EXPECT_EQ(selection.submitted, 1);
  EXPECT_TRUE(Shown("Powers"));
  EXPECT_FALSE(Shown("SquareSelector"));

  // Submitting removed the selection from the controller, so it is set again for the second half.
  game->SetSquareSelector(&selection);
  // With no squares to choose from, the given text is replaced by the notice, in its own colour,
  // and Ok is disabled. Cancel remains the way out.
  hud->DisplaySquareSelector("SELECT A SQUARE", {});
  auto* label = Hud("SquareSelector/Text")->getComponent<engine::ui::Text>();
  EXPECT_EQ(label->text, services::Lang::Str("no_target_available"));
  EXPECT_EQ(label->color, GameUIManager::kNoTargetColor);
  EXPECT_FALSE(Hud("SquareSelector/Ok")->getComponent<engine::ui::Button>()->interactable);
  ASSERT_TRUE(harness.tap("Game/HUD/SquareSelector/Cancel"));
  EXPECT_EQ(selection.cancelled, 1);
  EXPECT_TRUE(Shown("Powers"));
  ASSERT_TRUE(harness.tap("Game/HUD/Tray2/Icon"));
  // One entry only: the tap made during the selection was dropped, not kept for later.
  EXPECT_EQ(spy->heard, (std::vector<std::string>{"TrayA"}));
}

TEST_F(HudTest, TheSpellButtonShowsTheOneSpellAndItsCostAndTwoSpellsLeaveItToTheSpellsButton) {
  Start();
  auto* spells = game->Hero()->object()->getComponent<loot::SpellCarrier>();
  ASSERT_NE(spells, nullptr);
  auto spark = engine::Resources::loadTemplate("Base/Loots/base_SparkSpell");
  ASSERT_TRUE(spark);
  spells->PickUpLoot(loot::LootOf(spark->instantiate()));
  // The field is written directly, so the button is refreshed by hand on the next line. With no
  // mana, the spell's cost of 3 cannot be paid.
  game->Hero()->object()->getComponent<loot::SpellCaster>()->mana = 0;
  hud->UpdateSpellButton();
  EXPECT_EQ(Hud("Powers/Spell/Icon")->getComponent<engine::ui::Image>()->sprite, "base_SparkSpell");
  EXPECT_TRUE(Shown("Powers/Spell/ManaCost"));
  EXPECT_EQ(Hud("Powers/Spell/ManaCost")->getComponent<engine::ui::Text>()->text, "3");
  EXPECT_EQ(Hud("Powers/Spell")->getComponent<engine::ui::Image>()->color, GameUIManager::kSpellButtonDisabledColor)
      << "the hero has no mana for it";

  ASSERT_TRUE(harness.tap("Game/HUD/Powers/Spell"));
  EXPECT_EQ(Notice(), services::Lang::Str("not_enough_mana"));
  // The event reaches the hero even without mana, and the refusal comes after it as a notice. The
  // action points stay at 3.
  EXPECT_EQ(spy->heard, (std::vector<std::string>{"CastSpell"})) << "the caster refuses it, not the button";
  EXPECT_EQ(Points(), 3);

  SimplePopupMenu::Hide();
  // Must be raised before the second pick-up, so that the hero has room for both spells.
  spells->lootsNumberMax = 2;
  spells->PickUpLoot(loot::LootOf(spark->instantiate()));
  hud->UpdateSpellButton();
  EXPECT_FALSE(Shown("Powers/Spell"));
  EXPECT_TRUE(Shown("Powers/Spells"));
}

// A loot of a kind, as the pick-up notification names it.
struct PickedLoot : world::LootRole {
  // The only answer that varies; rarity and owner are fixed, as the cases below differ by kind
  // alone.
  std::string kind;
  world::RarityLevel Rarity() const override { return world::RarityLevel::BANAL; }
  bool HasOwner() const override { return true; }
  std::string LootType() const override { return kind; }
};

// Each case looks at all three buttons, so it also shows that the other two stay still. For a
// collectible the expected name is empty and matches no button, so none may pulse.
TEST_F(HudTest, APickUpPulsesTheButtonOfItsKind) {
  Start();
  const std::vector<std::pair<std::string, std::string>> cases{
      {"item", "Powers/Inventory"}, {"spell", "Powers/Spell"}, {"ring", "Powers/Equipment"}, {"collectible", ""}};
  const std::vector<std::string> buttons{"Powers/Inventory", "Powers/Spell", "Powers/Equipment"};
  for (const auto& [kind, pulsed] : cases) {
    // Longer than a pulse, so that the one from the last case is not taken for this one's.
    driver.runFor(1.1);
    PickedLoot picked;
    picked.kind = kind;
    // The loot lives on the stack for one pass of the loop, so listeners may use the pointer only
    // during this call.
    turn::Hero::OnPickUpLoot.raise(&picked);
    for (const std::string& button : buttons)
      EXPECT_EQ(engine::tweens().isTweening(*Hud(button)), button == pulsed) << kind << " " << button;
  }
}

TEST_F(HudTest, ALootUnderTheHeroGetsATakeButtonThatTakesIt) {
  Start();
  world::Square* square = game->Hero()->CurrentSquare();
  engine::Object* ring = game->MainGrid()->PlaceLoot(square, "base_CopperRing");
  ASSERT_NE(ring, nullptr);
  // The loot was put under a hero who did not move, so the update of the take button is called by
  // hand.
  turn::HeroLootHooks::UpdateLootChoiceSpecialAction(*game->Hero());
  auto& tray = *SpecialActionManager1::instance;
  ASSERT_EQ(tray.Buttons().size(), 1u);
  EXPECT_EQ(tray.Icon()->ActionIcon()->sprite, "HandTake");
  ASSERT_TRUE(harness.tap("Game/HUD/Tray1/Icon"));
  // Taking changes the owner, not the object: ring is still valid after the tap.
  EXPECT_EQ(loot::LootOf(ring)->Owner(), game->Hero());
  EXPECT_TRUE(tray.Buttons().empty());
}

TEST_F(HudTest, ABossStageShowsTheBannerWithTheBossName) {
  // Set before Start(), so that the scene already begins with this boss.
  world::GameData::bossIds = "forest_BossTroll";
  Start();
  engine::Object* onTop = Hud("OnTop");
  ASSERT_NE(onTop, nullptr);
  // The run begins at stage 1, and each pass moves it one stage on. The banner must be absent from
  // 2 to 11 and present at 12.
  for (int stage = 2; stage <= 12; ++stage) {
    // One stage further: the hero on the top row, an action that costs nothing.
    world::Square* square = game->MainGrid()->Row(0).front();
    if (auto* other = square->Character(); other && other != game->Hero())
      turn::CharactersManager::instance->RemoveIACharacter(other);
    // Skipped when the hero already stands there, since clearing the square would take him off it.
    if (square->Character() != game->Hero()) square->Clear();
    // Carries out the removals above before the hero is placed on the square.
    runtime.destroyPending();
    ASSERT_TRUE(game->MainGrid()->PlaceInGameEntity(square, game->Hero()));
    game->HeroUseAction(0);
    ASSERT_EQ(game->StageNumber(), stage);
    EXPECT_EQ(onTop->findChild("BossBanner") != nullptr, stage == 12) << stage;
    // The next pass may only act once the hero can play again, so the other characters finish
    // first.
    ASSERT_TRUE(driver.runUntil([&] { return game->HeroCanPlay(); }, 30, "the hero's next action"));
  }
  // Looked up after the last wait, so the banner has outlived the moment it appeared.
  engine::Object* name = onTop->findByPath("BossBanner/BossName");
  ASSERT_NE(name, nullptr) << "the banner stays a while";
  EXPECT_EQ(name->getComponent<engine::ui::Text>()->text, services::Lang::Str("forest_BossTroll_Name"));
}

}  // namespace
