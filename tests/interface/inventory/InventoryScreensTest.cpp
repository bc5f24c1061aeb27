// The item, spell and equipment screens of the pack's game scene, opened from the action bar
// and pressed as a player would.
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/objects/Resources.h"
#include "engine/objects/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "interface/GameUIManager.h"
#include "interface/LootDetails.h"
#include "interface/LootIcon.h"
#include "interface/SimplePopupMenu.h"
#include "interface/inventory/EquipmentMenu.h"
#include "interface/inventory/ItemMenu.h"
#include "interface/inventory/SpellMenu.h"
#include "loot/Loot.h"
#include "loot/LootScreens.h"
#include "loot/Rune.h"
#include "loot/carriers/LootCarrier.h"
#include "loot/spells/SpellCaster.h"
#include "services/Lang.h"
#include "support/PackGame.h"
#include "support/PackHudScene.h"
#include "turn/characters/Character.h"
#include "world/board/InGameEntity.h"
#include "world/health/IsAlive.h"

namespace {

using interface::EquipmentMenu;
using interface::ItemMenu;
using interface::SimplePopupMenu;
using interface::SpellMenu;
using services::Lang;

// A test calls Start first and then gives loot, since the helpers reach the hero through `game`.
class InventoryScreens : public testsupport::PackHudScene {
 protected:
  turn::GameController* game = nullptr;

  void Start() {
    game = testsupport::StartPackGame(runtime, driver, 10.0);
    ASSERT_NE(game, nullptr);
  }
  engine::Object* Hero() const { return game->Hero()->object(); }
  int Points() const { return game->HeroCharacter()->ActionPoints(); }
  // The hero has a carrier per kind of loot; the first whose type matches is taken, and null means
  // he has none of that kind.
  loot::LootCarrier* Carrier(const std::string& type) const {
    for (auto* carrier : Hero()->getComponents<loot::LootCarrier>())
      if (carrier->LootType() == type) return carrier;
    return nullptr;
  }
  // The pack's loot, taken by the hero's carrier of the type.
  loot::Loot* Give(const std::string& type, const std::string& path) {
    // A path the pack does not know gives null and nothing is picked up. The type must be one the
    // hero has a carrier for, because the result of Carrier is used at once.
    auto made = engine::Resources::loadTemplate(path);
    loot::Loot* loot = made ? loot::LootOf(made->instantiate()) : nullptr;
    if (loot) Carrier(type)->PickUpLoot(loot);
    return loot;
  }
  // Set directly, without the rules, so an open screen should not be expected to follow by itself.
  void SetMana(int mana) { Hero()->getComponent<loot::SpellCaster>()->mana = mana; }
  std::string TextAt(const std::string& path) const {
    engine::Object* o = harness.find(path);
    auto* text = o ? o->getComponent<engine::ui::Text>() : nullptr;
    return text ? text->text : "<none>";
  }
  // A missing node counts as not pressable, so an expectation of false does not prove that the
  // button exists.
  bool Pressable(const std::string& path) const {
    engine::Object* o = harness.find(path);
    auto* button = o ? o->getComponent<engine::ui::Button>() : nullptr;
    return button && button->interactable;
  }
  // Tells the selected icon from the others; a null icon counts as not outlined.
  static bool Outlined(const interface::LootIcon* icon) {
    engine::Object* outline = icon ? icon->object()->findChild("Outline") : nullptr;
    return outline && outline->activeSelf();
  }
  static std::string DetailsTitle(const std::string& screen) {
    return "Game/MenuManager/" + screen + "/Menu/DetailsPlace/Details/Title";
  }
};

const std::string kItems = "Game/MenuManager/ItemMenu/";
const std::string kSpells = "Game/MenuManager/SpellMenu/";
const std::string kEquipment = "Game/MenuManager/EquipmentMenu/";

TEST_F(InventoryScreens, TheItemScreenListsTheItemsAndOpensOnTheLastOne) {
  Start();
  Give("Item", "Forest/Loots/forest_HerbalPotion");
  Give("Item", "Base/Loots/base_ThrowingStone");
  loot::Loot* rune = Give("Item", "Base/Loots/base_Rune");
  ASSERT_TRUE(harness.tap("Game/HUD/Powers/Inventory"));
  ASSERT_TRUE(ItemMenu::IsOpen());
  ItemMenu& screen = *ItemMenu::instance;
  // Three items fill the inventory, so the title shows both the count and the limit as 3.
  EXPECT_EQ(TextAt(kItems + "Menu/Title"), Lang::Str("your_inventory") + " (3/3)");
  ASSERT_EQ(screen.Row().Count(), 3u);
  EXPECT_EQ(screen.CurrentLoot(), rune);
  EXPECT_TRUE(Outlined(screen.Row().IconAt(2)));
  EXPECT_EQ(TextAt(DetailsTitle("ItemMenu")), rune->Title());
  EXPECT_EQ(screen.Row().IconAt(0)->BackgroundColor(), interface::LootDetails::kItemBackground);

  // The icons of the row are made at run time, so the path to tap is built from the name the icon
  // has now.
  harness.tap(kItems + "Menu/Row/" + screen.Row().IconAt(0)->object()->name);
  EXPECT_EQ(screen.CurrentLoot()->Title(), Lang::Str("forest_herbalpotion_title"));
  EXPECT_TRUE(Outlined(screen.Row().IconAt(0)));
  EXPECT_FALSE(Outlined(screen.Row().IconAt(2))) << "the outline moves";
}

TEST_F(InventoryScreens, UsingAPotionFromTheItemScreenHealsAndCostsOnePoint) {
  Start();
  auto* health = Hero()->getComponent<world::IsAlive>();
  // Nearly dead, so that any healing shows as a rise above 1.
  health->healthPoints = 1;
  // A handle, because the potion is destroyed by being used and the test still asks about it
  // afterwards.
  engine::Handle<loot::Loot> potion = Give("Item", "Base/Loots/base_HealingPotion");
  ItemMenu::Show();
  ASSERT_TRUE(harness.tap(kItems + "Menu/Ok"));
  EXPECT_FALSE(ItemMenu::IsOpen());
  EXPECT_GT(health->healthPoints, 1);
  // The turn begins with three points, as the tests that expect 3 show, and drinking takes one.
  EXPECT_EQ(Points(), 2);
  // The loot is gone only after a further frame, so the handle and the count are read after this
  // step.
  driver.step();
  EXPECT_FALSE(potion) << "drunk";
  EXPECT_EQ(Carrier("Item")->Count(), 0);
}

// The stone is aimed: using it shows the selection bar, and the aim, not the screen, charges.
TEST_F(InventoryScreens, UsingTheThrowingStoneFromTheItemScreenAsksForItsSquare) {
  Start();
  Give("Item", "Base/Loots/base_ThrowingStone");
  ItemMenu::Show();
  ASSERT_TRUE(harness.tap(kItems + "Menu/Ok"));
  EXPECT_TRUE(interface::GameUIManager::instance->SquareSelectorShown());
  // No point is spent while the square is still being chosen.
  EXPECT_EQ(Points(), 3);
  interface::GameUIManager::instance->CancelSquareSelection();
  EXPECT_EQ(Carrier("Item")->Count(), 1) << "cancelled: the stone stays";
}

TEST_F(InventoryScreens, ARuneOpensItsOwnScreenAndThrowingCostsNothing) {
  Start();
  loot::Rune* shown = nullptr;
  // Takes the place of the real rune screen and records which rune was handed over and that the
  // call came from the inventory.
  loot::LootScreens::ShowRuneUpgrade = [&](loot::Rune& rune, bool fromInventory) {
    EXPECT_TRUE(fromInventory);
    shown = &rune;
    return true;
  };
  loot::Loot* stone = Give("Item", "Base/Loots/base_ThrowingStone");
  loot::Loot* rune = Give("Item", "Base/Loots/base_Rune");
  ItemMenu::Show();
  harness.tap(kItems + "Menu/Ok");
  EXPECT_EQ(shown, rune);
  EXPECT_EQ(Points(), 3) << "the rune screen charges for an upgrade, not the item screen";

  ItemMenu::Show();
  // Called directly instead of tapped; it closes the screen again, so the Show below opens it anew
  // for the throw.
  ItemMenu::instance->UseLoot();  // the rune is still the last item
  ItemMenu::Show();
  // The screen opens on the rune, the last item, so the stone has to be chosen before it can be
  // thrown.
  harness.tap(kItems + "Menu/Row/" + ItemMenu::instance->Row().IconAt(0)->object()->name);
  ASSERT_EQ(ItemMenu::instance->CurrentLoot(), stone);
  harness.tap(kItems + "Menu/Throw");
  EXPECT_FALSE(ItemMenu::IsOpen());
  EXPECT_FALSE(Carrier("Item")->Holds(stone));
  EXPECT_EQ(Points(), 3);
}

TEST_F(InventoryScreens, UseCastAndThrowDoNothingOutsideTheHerosTurn) {
  Start();
  Give("Item", "Forest/Loots/forest_HerbalPotion");
  Give("Spell", "Base/Loots/base_SparkSpell");
  // More than enough mana, so that a refused cast can only be due to the turn.
  SetMana(10);
  ItemMenu::Show();
  SpellMenu::Show();
  // Both screens are open before the turn ends, so what is tested is the use itself and not the
  // opening.
  game->SetIsHeroTurn(false);
  SpellMenu::instance->UseLoot();
  SpellMenu::instance->ThrowLoot();
  EXPECT_TRUE(SpellMenu::IsOpen());
  SpellMenu::Hide();
  ItemMenu::instance->UseLoot();
  ItemMenu::instance->ThrowLoot();
  EXPECT_TRUE(ItemMenu::IsOpen());
  EXPECT_EQ(Carrier("Item")->Count(), 1);
  EXPECT_EQ(Carrier("Spell")->Count(), 1);
}

TEST_F(InventoryScreens, TheSpellScreenOpensOnTheFirstSpellAndCastsOnlyWhatTheManaCovers) {
  Start();
  loot::Loot* spark = Give("Spell", "Base/Loots/base_SparkSpell");  // costs 3
  Give("Spell", "Base/Loots/base_LightningSpell");
  // Exactly the price of the spark, the lowest amount that still allows the cast.
  SetMana(3);
  ASSERT_TRUE(harness.tap("Game/HUD/Powers/Spells"));
  ASSERT_TRUE(SpellMenu::IsOpen());
  SpellMenu& screen = *SpellMenu::instance;
  // Compares only the beginning of the title, up to the count, and leaves the limit open.
  EXPECT_EQ(TextAt(kSpells + "Menu/Title").rfind(Lang::Str("your_spells") + " (2/", 0), 0u);
  EXPECT_EQ(screen.CurrentLoot(), spark);
  EXPECT_TRUE(Pressable(kSpells + "Menu/Ok"));
  EXPECT_EQ(screen.Row().IconAt(0)->BackgroundColor(), interface::LootDetails::kSpellBackground);

  SetMana(2);
  // The mana changed behind the open screen; choosing the icon again makes it weigh the spell
  // against the new amount.
  harness.tap(kSpells + "Menu/Row/" + screen.Row().IconAt(0)->object()->name);
  EXPECT_FALSE(Pressable(kSpells + "Menu/Ok")) << "2 mana does not cover 3";
  SetMana(3);
  harness.tap(kSpells + "Menu/Row/" + screen.Row().IconAt(0)->object()->name);
  ASSERT_TRUE(harness.tap(kSpells + "Menu/Ok"));
  EXPECT_FALSE(SpellMenu::IsOpen());
  // The cast takes its price of 3 from the 3 there were, and one action point besides.
  EXPECT_EQ(Hero()->getComponent<loot::SpellCaster>()->mana, 0);
  EXPECT_EQ(Points(), 2);

  SetMana(0);
  SpellMenu::Show();
  // Reopened with no mana, the spark gets the background of a spell the hero cannot pay for, where
  // it had the usual one at 3.
  EXPECT_EQ(SpellMenu::instance->Row().IconAt(0)->BackgroundColor(), SpellMenu::kUnaffordableBackground);
}

// Nothing carried: no selection, nothing to describe, nothing to press, and no crash.
TEST_F(InventoryScreens, TheItemAndSpellScreensWithNoEntrySelectNothing) {
  Start();
  engine::LogCapture log;
  ItemMenu::Show();
  ASSERT_TRUE(ItemMenu::IsOpen());
  EXPECT_EQ(ItemMenu::instance->CurrentLoot(), nullptr);
  EXPECT_EQ(ItemMenu::instance->CurrentLootIcon(), nullptr);
  EXPECT_FALSE(harness.find(kItems + "Menu/DetailsPlace/Details")->activeSelf());
  EXPECT_FALSE(Pressable(kItems + "Menu/Ok"));
  // With nothing selected both calls must return without effect; the screen staying open shows
  // that they did not run to the end.
  ItemMenu::instance->UseLoot();
  ItemMenu::instance->ThrowLoot();
  EXPECT_TRUE(ItemMenu::IsOpen());
  ItemMenu::Hide();
  // This is the button for a single spell, not the "Spells" button used when there are several.
  ASSERT_TRUE(harness.tap("Game/HUD/Powers/Spell")) << "no spell: the notice";
  SimplePopupMenu::Hide();
  SpellMenu::Show();
  EXPECT_EQ(SpellMenu::instance->CurrentLoot(), nullptr);
  EXPECT_EQ(TextAt(kSpells + "Menu/Title").rfind(Lang::Str("your_spells") + " (0/", 0), 0u);
  SpellMenu::instance->UseLoot();
  EXPECT_EQ(Points(), 3);
  EXPECT_FALSE(log.contains(engine::LogLevel::Error, ""));
}

TEST_F(InventoryScreens, AUseButtonPressedTwiceInItsClosingFrameUsesOneItem) {
  Start();
  Hero()->getComponent<world::IsAlive>()->healthPoints = 1;
  Give("Item", "Forest/Loots/forest_HerbalPotion");
  // The second potion is there so that a second use would have something to take; with one alone
  // the test could pass for the wrong reason.
  Give("Item", "Forest/Loots/forest_HerbalPotion");
  ItemMenu::Show();
  ItemMenu::instance->UseLoot();
  // No frame is stepped between the two calls, so the first potion may not have been destroyed
  // yet. Two points left instead of one shows that the second press was ignored.
  ItemMenu::instance->UseLoot();
  EXPECT_EQ(Points(), 2);
  driver.step();
  EXPECT_EQ(Carrier("Item")->Count(), 1);
}

TEST_F(InventoryScreens, TheEquipmentScreenShowsASlotPerKindAndSaysWhatIsMissing) {
  Start();
  Give("Ring", "Base/Loots/base_CopperRing");
  loot::Loot* spark = Give("Spell", "Base/Loots/base_SparkSpell");
  ASSERT_TRUE(harness.tap("Game/HUD/Powers/Equipment"));
  ASSERT_TRUE(EquipmentMenu::IsOpen());
  // Asks for the component without a check, so the name must be a slot the screen really has.
  auto slot = [&](const std::string& name) {
    return harness.find(kEquipment + "Menu/Slots/" + name)->getComponent<interface::LootIcon>();
  };
  // The hero starts with a weapon, so nothing is given here, and its slot is the one the screen
  // selects.
  loot::Loot* dagger = Carrier("Weapon")->Loots().front();
  EXPECT_EQ(slot("Weapon")->Icon()->sprite, dagger->Icon());
  EXPECT_EQ(EquipmentMenu::instance->CurrentLootIcon(), slot("Weapon")) << "the first filled slot";
  EXPECT_EQ(TextAt(DetailsTitle("EquipmentMenu")), dagger->Title());
  EXPECT_EQ(TextAt(kEquipment + "Menu/Slots/ManaCost"), "3") << "the one spell's cost";
  // With a single spell the slot itself shows it, and the button that leads to the spell screen
  // stays hidden.
  EXPECT_FALSE(harness.find(kEquipment + "Menu/Slots/Spells")->activeSelf());

  harness.tap(kEquipment + "Menu/Slots/Spell");
  EXPECT_EQ(TextAt(DetailsTitle("EquipmentMenu")), spark->Title());
  EXPECT_TRUE(Outlined(slot("Spell")));
  EXPECT_FALSE(Outlined(slot("Weapon")));

  // No amulet: the slot shows its empty picture and says so; a second press only closes it.
  EXPECT_EQ(slot("Amulet")->Icon()->sprite, "EquipmentSlotAmulet");
  // Presses the button directly instead of tapping the screen, so the second press below reaches
  // it even while the popup is open.
  slot("Amulet")->Button()->click();
  ASSERT_TRUE(SimplePopupMenu::IsOpen());
  EXPECT_EQ(SimplePopupMenu::instance->Text(), Lang::Str("you_dont_have_item", {Lang::Str("amulet")}));
  slot("Amulet")->Button()->click();
  EXPECT_FALSE(SimplePopupMenu::IsOpen());
  EXPECT_TRUE(EquipmentMenu::IsOpen());
}

TEST_F(InventoryScreens, WithTwoSpellsTheSpellSlotGivesWayToTheSpellsButton) {
  Start();
  Give("Spell", "Base/Loots/base_SparkSpell");
  Give("Spell", "Base/Loots/base_LightningSpell");
  EquipmentMenu::Show();
  // From two spells on one slot cannot show them all, nor a single price, so both give way to the
  // button.
  EXPECT_FALSE(harness.find(kEquipment + "Menu/Slots/Spell")->activeSelf());
  EXPECT_FALSE(harness.find(kEquipment + "Menu/Slots/ManaCost")->activeSelf());
  ASSERT_TRUE(harness.tap(kEquipment + "Menu/Slots/Spells"));
  EXPECT_TRUE(SpellMenu::IsOpen()) << "opened over the equipment";
  EXPECT_TRUE(EquipmentMenu::IsOpen());
  SpellMenu::Hide();
  // Lets the closed spell screen go before the next tap, which has to reach the equipment screen
  // beneath it.
  driver.step();
  ASSERT_TRUE(harness.tap(kEquipment + "Menu/Inventory"));
  // The instance may be null if no popup opened; an empty text then fails the comparison instead
  // of crashing the test.
  EXPECT_EQ(SimplePopupMenu::instance ? SimplePopupMenu::instance->Text() : "", Lang::Str("empty_inventory"));

  // With no spell the slot stays, empty, and says there is none.
  SimplePopupMenu::Hide();
  EquipmentMenu::Hide();
  driver.step();
  for (loot::Loot* spell : Carrier("Spell")->Loots()) Carrier("Spell")->LoseLoot(spell);
  // Opened anew, so the screen decides again which slots to show, this time with no spell at all.
  EquipmentMenu::Show();
  EXPECT_TRUE(harness.find(kEquipment + "Menu/Slots/Spell")->activeSelf());
  harness.find(kEquipment + "Menu/Slots/Spell")->getComponent<interface::LootIcon>()->Button()->click();
  EXPECT_EQ(SimplePopupMenu::instance ? SimplePopupMenu::instance->Text() : "", Lang::Str("empty_spells"));
}

}  // namespace
