/*
 * Drives a hero through loot decisions and checks who ends up holding what. A case lays loot on
 * the board, fires an event on the hero or presses the take button, then reads the carriers'
 * lists, the loot's owner, the squares and the journals. The LootScreens hooks are static and so
 * shared by the whole program: the fixture installs recording ones, a test overrides those it
 * needs, and the fixture's destructor resets them.
 */
#include "loot/Amulet.h"
#include "loot/Item.h"
#include "loot/LootCollector.h"
#include "loot/LootNotEquippable.h"
#include "loot/LootScreens.h"
#include "loot/LuckyCharm.h"
#include "loot/OffHandItem.h"
#include "loot/Ring.h"
#include "loot/Rune.h"
#include "loot/Upgradable.h"
#include "loot/Weapon.h"
#include "loot/carriers/AccessoryCarriers.h"
#include "loot/carriers/DefaultLootCarrier.h"
#include "loot/carriers/ItemCarrier.h"
#include "loot/carriers/RingCarrier.h"
#include "loot/LootFixture.h"
#include "turn/TurnContext.h"
#include "turn/characters/Hero.h"

namespace loottest {
namespace {

// Records the tutorial ids in order, so a test can compare the whole sequence and notice a prompt
// that came twice.
struct Prompts : turn::TurnContext {
  Journal shown;
  void DisplayTutorial(const std::string& id) override { shown.push_back(id); }
};

// The hero as the run makes him: collector and carriers, then the hero component.
class HeroLootChoiceTest : public LootTest {
 protected:
  Prompts prompts;
  // Declared after prompts, which it refers to: members are destroyed in reverse order, so the
  // scope ends while the context still exists.
  turn::ScopedTurnContext scopedPrompts{prompts};
  world::InGameEntity* hero = nullptr;
  loot::WeaponCarrier* weapons = nullptr;
  loot::RingCarrier* rings = nullptr;
  loot::AmuletCarrier* amulets = nullptr;
  loot::ItemCarrier* items = nullptr;
  Journal screens;

  HeroLootChoiceTest() {
    hero = CharacterAt("hero", 1, 1);
    game.hero = hero;
    hero->object()->addComponent<loot::LootCollector>();
    weapons = Give<loot::WeaponCarrier>(hero);
    // Two ring slots beside one item slot let the tests tell a single full slot, which can swap,
    // from a full carrier of several, which cannot.
    rings = Give<loot::RingCarrier>(hero, 2);
    amulets = Give<loot::AmuletCarrier>(hero);
    items = Give<loot::ItemCarrier>(hero, 1);
    hero->object()->addComponent<turn::Hero>();
    using loot::LootScreens;
    // Both lambdas capture this and write to screens, so they must not be called once the fixture
    // is gone.
    LootScreens::ShowItemMenu = [this] { screens.push_back("items"); };
    LootScreens::ShowPopup = [this](const std::string& text) { screens.push_back(text); };
  }
  // Puts the static hooks back before the members they write to are destroyed.
  ~HeroLootChoiceTest() override { loot::LootScreens::Reset(); }

  // The event carries the loot's engine object, not its Loot component.
  void Press(loot::Loot* loot) { hero->FireEvent("DisplayLootChoice", world::EventArgs(loot->object())); }
};

TEST_F(HeroLootChoiceTest, WalkingOntoLootTakesItWhenThereIsRoom) {
  loot::Ring* ring = Lying<loot::Ring>("base_Ring", 1, 1);
  loot::Weapon* sword = Lying<loot::Weapon>("base_Sword", 2, 1);
  // Fills the weapon slot but leaves the rings free, so the same event takes the ring on (1, 1)
  // and leaves the sword on (2, 1).
  weapons->PickUpLoot(Make<loot::Weapon>("base_Old"));
  world::LootRole* announced = nullptr;
  auto connection = turn::Hero::OnPickUpLoot.connect([&](world::LootRole* loot) { announced = loot; });
  hero->FireEvent("OnMoveFinish");
  EXPECT_EQ(ring->Owner(), hero);
  EXPECT_EQ(announced, ring);
  // The signal is static and the slot captures a local by reference, so it is disconnected before
  // the test body ends.
  turn::Hero::OnPickUpLoot.disconnect(connection);
  // The weapon slot is full: the sword waits for its button.
  ASSERT_TRUE(grid->PlaceInGameEntity(At(2, 1), hero));
  hero->FireEvent("OnMoveFinish");
  EXPECT_EQ(sword->Owner(), nullptr);
  EXPECT_EQ(At(2, 1)->Loot(), sword->Entity());
}

TEST_F(HeroLootChoiceTest, PressingTakeForAFullSingleSlotOpensTheChoice) {
  loot::Weapon* old = Make<loot::Weapon>("base_Old");
  weapons->PickUpLoot(old);
  loot::Weapon* sword = Lying<loot::Weapon>("base_Sword", 1, 1);
  loot::LootScreens::ShowLootChoice = [this](loot::Loot& held, loot::Loot& offered) {
    screens.push_back(held.Entity()->Id() + " or " + offered.Entity()->Id());
    // Returning true reports that a screen opened, which leaves the decision to the player: the
    // sword must stay without an owner.
    return true;
  };
  Press(sword);
  // The held loot is passed first and the offered one second.
  EXPECT_EQ(screens, Journal{"base_Old or base_Sword"});
  EXPECT_EQ(sword->Owner(), nullptr);
}

TEST_F(HeroLootChoiceTest, WithoutAChoiceScreenToOpenTheHeroTakesTheNewLoot) {
  loot::Weapon* old = Make<loot::Weapon>("base_Old");
  weapons->PickUpLoot(old);
  loot::Weapon* sword = Lying<loot::Weapon>("base_Sword", 1, 1);
  // ShowLootChoice is not set by the fixture, so the press swaps at once and the old weapon lands
  // on (1, 1), where the sword lay.
  Press(sword);
  EXPECT_EQ(weapons->Loots(), std::vector<loot::Loot*>{sword});
  EXPECT_EQ(At(1, 1)->Loot(), old->Entity());
  // A screen that cannot open: the old loot is taken back the same way.
  loot::LootScreens::ShowLootChoice = [](loot::Loot&, loot::Loot&) { return false; };
  Press(old);
  EXPECT_EQ(weapons->Loots(), std::vector<loot::Loot*>{old});
  EXPECT_EQ(At(1, 1)->Loot(), sword->Entity());
}

TEST_F(HeroLootChoiceTest, AFullCarrierMakesRoomByThrowingWhatBlocksIt) {
  loot::Amulet* blocker = Make<loot::Amulet>("base_Blocker");
  // The amulet slot holds something that forbids rings, so the ring carrier has no room although
  // both its slots are empty.
  blocker->object()->addComponent<loot::LootNotEquippable>()->type = "Ring";
  amulets->PickUpLoot(blocker);
  loot::Ring* ring = Lying<loot::Ring>("base_Ring", 1, 1);
  // Walking onto the ring does not throw the blocker; that takes the explicit press below.
  hero->FireEvent("OnMoveFinish");
  EXPECT_EQ(ring->Owner(), nullptr);
  Press(ring);
  EXPECT_EQ(blocker->Owner(), nullptr);
  EXPECT_EQ(rings->Loots(), std::vector<loot::Loot*>{ring});
  // Throwing the blocker made room, so neither the item menu nor the popup was shown.
  EXPECT_TRUE(screens.empty());
}

TEST_F(HeroLootChoiceTest, BlockersThatAreOffHandItemsOrLuckyCharmsAreThrownByTheirOwnCarriers) {
  auto* offHand = Give<loot::OffHandItemCarrier>(hero);
  auto* charms = Give<loot::LuckyCharmCarrier>(hero);
  loot::OffHandItem* shield = Make<loot::OffHandItem>("base_Shield");
  shield->object()->addComponent<loot::LootNotEquippable>()->type = "Ring";
  offHand->PickUpLoot(shield);
  loot::LuckyCharm* clover = Make<loot::LuckyCharm>("base_Clover");
  clover->object()->addComponent<loot::LootNotEquippable>()->type = "Ring";
  charms->PickUpLoot(clover);
  loot::Ring* ring = Lying<loot::Ring>("base_Ring", 1, 1);
  // One press has to clear both blockers, since either one left in place would still forbid rings.
  Press(ring);
  EXPECT_EQ(shield->Owner(), nullptr);
  EXPECT_EQ(clover->Owner(), nullptr);
  EXPECT_EQ(rings->Loots(), std::vector<loot::Loot*>{ring});
}

TEST_F(HeroLootChoiceTest, AFullCarrierWithNothingToThrowSaysSo) {
  // Two rings use up both slots, and nothing worn is marked as blocking, so there is nothing the
  // hero could throw by himself.
  for (int i = 0; i < 2; ++i) rings->PickUpLoot(Make<loot::Ring>("base_Ring" + std::to_string(i)));
  loot::Ring* ring = Lying<loot::Ring>("base_Ring", 1, 1);
  Press(ring);
  EXPECT_EQ(screens, Journal{"Full.\nThrow a ring first."});
  screens.clear();
  // A limit of zero makes the carrier full while it holds nothing.
  items->lootsNumberMax = 0;
  Press(Lying<loot::Item>("base_Potion", 2, 2));
  // For items the menu opens before the popup; for rings above there was only the popup.
  EXPECT_EQ(screens, (Journal{"items", "Full.\nThrow an item first."}));
  EXPECT_EQ(ring->Owner(), nullptr);
}

TEST_F(HeroLootChoiceTest, EachLootUnderTheHeroGetsATakeButton) {
  std::vector<loot::TakeAction> tray;
  Journal removed;
  loot::LootScreens::AddTakeAction = [&](const loot::TakeAction& action) { tray.push_back(action); };
  // Clearing the tray here means its size after an event counts the buttons added since the last
  // removal, not a running total.
  loot::LootScreens::RemoveTakeActions = [&](const std::string& tag) {
    removed.push_back(tag);
    tray.clear();
  };
  weapons->PickUpLoot(Make<loot::Weapon>("base_Old"));
  loot::Weapon* sword = Lying<loot::Weapon>("base_Sword", 1, 1);
  sword->object()->addComponent<loot::Upgradable>()->currentLevel = 1;
  hero->FireEvent("OnMoveFinish");
  ASSERT_EQ(tray.size(), 1u);
  EXPECT_EQ(tray[0].tag, "DisplayLootChoiceBtn");
  EXPECT_EQ(tray[0].eventId, "DisplayLootChoice");
  EXPECT_EQ(tray[0].loot.get(), sword->object());
  // The stored level counts from zero and the label from one: currentLevel 1 reads "Lvl. 2".
  EXPECT_EQ(tray[0].text, "Lvl. 2");
  EXPECT_EQ(tray[0].actionIcon, "HandTake");
  EXPECT_EQ(prompts.shown, Journal{"PickUpLoot"});
  // A rune waiting for its screen asks for no prompt.
  loot::LootScreens::ShowRuneUpgrade = [](loot::Rune&, bool) { return true; };
  // Destruction is completed by EndFrame, so the sword has left the square before the rune is laid
  // on it.
  sword->Entity()->Destroy();
  EndFrame();
  Lying<loot::Rune>("base_Rune", 1, 1, world::RarityLevel::RUNIC);
  hero->FireEvent("TurnStart");
  EXPECT_EQ(tray.size(), 1u);
  // The rune was given no Upgradable, so its button has no level to show.
  EXPECT_EQ(tray[0].text, "");
  EXPECT_EQ(prompts.shown, Journal{"PickUpLoot"});
  EXPECT_EQ(removed.size(), 2u);
}

}  // namespace
}  // namespace loottest
