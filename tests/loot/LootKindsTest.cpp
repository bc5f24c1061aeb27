/*
 * Checks what sets the kinds of loot apart: which events they hand to the components behind them,
 * what picking them up does, and how they describe themselves. Most tests build a loot by its
 * kind's name with spies on the same object and read the shared journal of the events that
 * arrived. The later ones put loots into real carriers and follow the effect on limits, health,
 * levels and squares. The journal keeps growing, so a test clears it before the step it wants to
 * look at alone.
 */
#include <memory>

#include "engine/objects/Template.h"
#include "loot/Amulet.h"
#include "loot/Collectible.h"
#include "loot/DeactivateHeart.h"
#include "loot/Item.h"
#include "loot/LootList.h"
#include "loot/LootNotEquippable.h"
#include "loot/LuckyCharm.h"
#include "loot/Mask.h"
#include "loot/OffHandItem.h"
#include "loot/RarityColor.h"
#include "loot/Ring.h"
#include "loot/Rune.h"
#include "loot/Socle.h"
#include "loot/SpecialDescription.h"
#include "loot/Upgradable.h"
#include "loot/Weapon.h"
#include "loot/carriers/AccessoryCarriers.h"
#include "loot/carriers/ItemCarrier.h"
#include "loot/carriers/RingCarrier.h"
#include "support/ScriptedRandom.h"
#include "loot/LootFixture.h"
#include "world/health/IsAlive.h"

namespace loottest {
namespace {

using loot::Loot;
using world::RarityLevel;

class LootKindsTest : public LootTest {
 protected:
  // A loot of the kind with two spies behind it; the first answers "Answered".
  Loot* WithSpies(const std::string& kind) {
    // The loot component goes on before the spies, so they stand behind it on the object and show
    // what it lets through.
    auto* node = engine::Object::create("loot");
    node->addComponent<world::InGameEntity>()->id = "base_Thing";
    auto& registry = engine::ComponentRegistry::instance();
    auto* component = registry.findOrAdd(*node, kind);
    SpyOn(node, "a")->answers["Answered"] = true;
    SpyOn(node, "b");
    // The cast gives null when the named component is not a Loot, which the ASSERT_TRUE on the
    // result turns into a readable failure.
    return dynamic_cast<Loot*>(component);
  }
};

TEST_F(LootKindsTest, EachKindPassesOnWhatItShould) {
  struct Case {
    std::string kind;
    std::string event;
    Journal reached;
    bool answer;
  };
  // The % stands for the event's name and is filled in when a case is checked, so one pattern
  // serves all events.
  const Journal both{"a:%", "b:%"};
  std::vector<Case> cases;
  // These kinds hold back RunicUpgrade, so a rune's event sent straight to the loot does not reach
  // its effects. Other events go to both spies: b is still reached after a has answered, and that
  // one answer is enough for the loot to answer true.
  for (std::string kind : {"Amulet", "LuckyCharm", "Mask", "OffHandItem", "Ring", "Socle", "Weapon", "Spell"}) {
    cases.push_back({kind, "RunicUpgrade", {}, false});
    cases.push_back({kind, "ItemUsed", both, false});
    cases.push_back({kind, "Answered", both, true});
  }
  // An Item does the reverse: it lets RunicUpgrade through and holds back ItemUsed.
  cases.push_back({"Item", "RunicUpgrade", both, false});
  cases.push_back({"Item", "ItemUsed", {}, false});
  cases.push_back({"Item", "Answered", both, true});
  // These kinds pass nothing on, so even a spy ready to answer is not asked and the loot answers
  // false.
  for (std::string kind : {"Coin", "Heart", "Mana", "Diamond", "Rune"}) cases.push_back({kind, "Answered", {}, false});

  for (const auto& c : cases) {
    journal.clear();
    Loot* loot = WithSpies(c.kind);
    ASSERT_TRUE(loot) << c.kind;
    world::EventArgs none;
    EXPECT_EQ(loot->OnEvent(c.event, &none), c.answer) << c.kind << " " << c.event;
    Journal expected;
    // The line is taken by copy because the replacement changes it. Each pattern must contain a %,
    // since replace throws when find has found nothing.
    for (auto line : c.reached) expected.push_back(line.replace(line.find('%'), 1, c.event));
    EXPECT_EQ(journal, expected) << c.kind << " " << c.event;
  }
}

TEST_F(LootKindsTest, PickingUpAsksThePickersCarrierOfTheKind) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"Amulet", "PickUpAmulet"}, {"LuckyCharm", "PickUpLuckyCharm"}, {"Mask", "PickUpMask"},
      {"OffHandItem", "PickUpOffHandItem"}, {"Ring", "PickUpRing"}, {"Socle", "PickUpSocle"},
      {"Item", "PickUpItem"}, {"Weapon", "PickUpWeapon"}, {"Spell", "PickUpSpell"}};
  world::InGameEntity* picker = Character("picker");
  for (const auto& [kind, event] : cases) {
    Loot* loot = WithSpies(kind);
    // Cleared once the loot is built, so that the journal holds only what the pick-up causes.
    journal.clear();
    Loot* seen = nullptr;
    // The loot must send itself as the first argument; seen stays null if the event does not come,
    // and the comparison below then fails.
    picker->object()->getComponent<Spy>()->react = [&](const std::string& id, world::EventArgs* args) {
      if (id == event) seen = args->get<Loot>(0);
    };
    world::EventArgs args(picker);
    loot->OnEvent("PickUp", &args);
    // Comparing the whole list also proves that the picker gets this one event and no other.
    EXPECT_EQ(Only("picker:"), Journal{"picker:" + event}) << kind;
    EXPECT_EQ(seen, loot) << kind;
  }
}

TEST_F(LootKindsTest, CoinsHeartsAndManaTellThePickerAndAreGone) {
  world::InGameEntity* picker = Character("picker");
  const std::vector<std::pair<std::string, std::string>> cases{
      {"Coin", "PickUpCoin"}, {"Heart", "PickUpHeart"}, {"Mana", "PickUpMana"}};
  for (const auto& [kind, event] : cases) {
    journal.clear();
    Loot* loot = WithSpies(kind);
    // Starts as false, so an event that does not come fails the test just as one with an argument
    // list does.
    bool withoutList = false;
    picker->object()->getComponent<Spy>()->react = [&](const std::string& id, world::EventArgs* args) {
      if (id == event) withoutList = args == nullptr;
    };
    world::EventArgs args(picker);
    loot->OnEvent("PickUp", &args);
    EXPECT_EQ(Only("picker:"), Journal{"picker:" + event});
    EXPECT_TRUE(withoutList) << kind;
    // Destruction is only requested at this point; the object can still be asked about it.
    EXPECT_TRUE(loot->object()->destroyRequested()) << kind;
  }
}

TEST_F(LootKindsTest, OnlyTheHeroTakesADiamondAway) {
  world::InGameEntity* hero = Character("hero");
  world::InGameEntity* goblin = Character("goblin");
  // The game's hero is what tells the two pickers apart; both are made by the same Character call.
  game.hero = hero;
  Loot* forTheGoblin = WithSpies("Diamond");
  Loot* forTheHero = WithSpies("Diamond");
  world::EventArgs byGoblin(goblin), byHero(hero);
  forTheGoblin->OnEvent("PickUp", &byGoblin);
  forTheHero->OnEvent("PickUp", &byHero);
  EXPECT_FALSE(forTheGoblin->object()->destroyRequested());
  EXPECT_TRUE(forTheHero->object()->destroyRequested());
}

TEST_F(LootKindsTest, EquippableKindsOfferThemselvesForUpgradeWhileTheyCanBeRaised) {
  Loot* ring = WithSpies("Ring");
  Loot* coin = WithSpies("Coin");
  Loot* maxed = WithSpies("Amulet");
  ring->object()->addComponent<loot::Upgradable>()->upgradeLevels.resize(1);
  coin->object()->addComponent<loot::Upgradable>()->upgradeLevels.resize(1);
  // No upgrade levels are added here, so the amulet has nothing left to raise and stays off the
  // list. The coin has a level but is not of a kind that offers itself. Only the ring is listed.
  maxed->object()->addComponent<loot::Upgradable>();
  for (Loot* loot : {ring, coin, maxed}) {
    auto list = std::make_shared<loot::LootList>();
    world::EventArgs args(list);
    loot->OnEvent("GetUpgradableLoots", &args);
    EXPECT_EQ(list->loots.size(), loot == ring ? 1u : 0u) << loot->Type();
  }
}

TEST_F(LootKindsTest, DescriptionsJoinTheEffectTextsOrSayThereIsNone) {
  Loot* plain = WithSpies("Ring");
  // Two spies without a text are behind this ring, so effects that say nothing count as no effect.
  EXPECT_EQ(plain->Description(), "No effect.");
  EXPECT_EQ(WithSpies("Rune")->Description(), "Raises a loot.");

  Loot* ring = WithSpies("Ring");
  auto spies = ring->object()->getComponents<Spy>();
  spies[0]->description = "Strong.";
  spies[1]->description = "Quick.";
  EXPECT_EQ(ring->Description(), "Strong.\nQuick.");
  EXPECT_EQ(ring->RunicDescription(), "Strong.\nQuick.");  // nothing to raise: the description
}

TEST_F(LootKindsTest, TheRunePreviewShowsWhatTheNextRuneRaises) {
  Loot* weapon = WithSpies("Weapon");
  auto spies = weapon->object()->getComponents<Spy>();
  spies[0]->description = "Hits.";
  spies[0]->preview = "Hits harder.";
  spies[1]->description = "Glows.";
  spies[1]->preview = "Glows more.";
  auto* upgradable = weapon->object()->addComponent<loot::Upgradable>();
  // The single level names Spy once, which raises one spy, not both: only the first shows its
  // preview, while the second keeps its description.
  upgradable->upgradeLevels = {{{"Spy"}, {}}};
  weapon->object()->addComponent<loot::SpecialDescription>()->effectDescriptionId = "level_effect";
  // The level refers to its component by a string, and this ties the string to the type.
  engine::ComponentRegistry::instance().add<Spy>("Spy");
  // The weapon's own accuracy preview is the screens' business.
  EXPECT_EQ(weapon->RunicDescription(), "Hits harder.\nGlows.\nLevel 1.");
  // Uses up the only level. With nothing left to raise, the runic text falls back to the plain
  // descriptions, now at level 2.
  upgradable->Upgrade(false);
  EXPECT_EQ(weapon->RunicDescription(), "Hits.\nGlows.\nLevel 2.");
}

TEST_F(LootKindsTest, ASpecialDescriptionShowsTheLevelAndItsPreviewTheNextInGreen) {
  Loot* amulet = WithSpies("Amulet");
  auto* special = amulet->object()->addComponent<loot::SpecialDescription>();
  special->effectDescriptionId = "level_effect";
  // Without an Upgradable there is no level to fill in, so the placeholder stays in the text.
  EXPECT_EQ(special->EffectDescription(), "Level %1.");
  auto* upgradable = amulet->object()->addComponent<loot::Upgradable>();
  // Counted from zero, so the text shows 2 and the preview 3.
  upgradable->currentLevel = 1;
  EXPECT_EQ(special->EffectDescription(), "Level 2.");
  EXPECT_EQ(special->RunicUpgradeDescription(), "Level <color=#00e327>3</color>.");
}

TEST_F(LootKindsTest, TitlesComeFromTheLowerCaseId) {
  Loot* ring = Make<loot::Ring>("base_GoldRing");
  EXPECT_EQ(ring->Title(), "Gold Ring");
  // The icon is the id with its case kept, until specialIcon replaces it.
  EXPECT_EQ(ring->Icon(), "base_GoldRing");
  ring->specialIcon = "GoldRingIcon";
  EXPECT_EQ(ring->Icon(), "GoldRingIcon");
}

TEST_F(LootKindsTest, EachRarityHasItsColourAndTheRestTheUnavailableOne) {
  auto* colours = engine::Object::create("Colours")->addComponent<loot::RarityColor>();
  // Only the red part differs from colour to colour, so comparing red is enough to tell which
  // field was chosen.
  colours->rarityCollectibleColor = {0.1f, 0, 0, 1};
  colours->rarityBanalColor = {0.2f, 0, 0, 1};
  colours->rarityUnusualColor = {0.3f, 0, 0, 1};
  colours->rarityExtraordinaryColor = {0.4f, 0, 0, 1};
  colours->rarityFabledColor = {0.5f, 0, 0, 1};
  colours->rarityUnavailableColor = {0.6f, 0, 0, 1};
  // RARE takes the field called unusual. RUNIC has no field of its own and falls back to the
  // unavailable colour.
  const std::vector<std::pair<RarityLevel, float>> cases{
      {RarityLevel::COLLECTIBLE, 0.1f}, {RarityLevel::BANAL, 0.2f},       {RarityLevel::RARE, 0.3f},
      {RarityLevel::EXTRAORDINARY, 0.4f}, {RarityLevel::FABLED, 0.5f}, {RarityLevel::UNAVAILABLE, 0.6f},
      {RarityLevel::RUNIC, 0.6f}};
  for (const auto& [rarity, red] : cases) EXPECT_FLOAT_EQ(colours->Color(rarity).r, red) << static_cast<int>(rarity);
  EXPECT_EQ(loot::RarityColor::instance, colours);
}

TEST_F(LootKindsTest, ABlockerTakesTheLimitToNothingAndThrowsTheRingsOnceWorn) {
  // The holder has to stand on the board, because the thrown rings land on the squares around him.
  world::InGameEntity* holder = CharacterAt("holder", 1, 1);
  auto* rings = Give<loot::RingCarrier>(holder, 3);
  auto* amulets = Give<loot::AmuletCarrier>(holder);
  loot::Ring* first = Make<loot::Ring>("base_First");
  loot::Ring* second = Make<loot::Ring>("base_Second");
  rings->PickUpLoot(first);
  rings->PickUpLoot(second);
  loot::Amulet* blocker = Make<loot::Amulet>("base_Blocker");
  auto* block = blocker->object()->addComponent<loot::LootNotEquippable>();
  // This is the type of carrier to block, not the type of the loot that blocks; the blocker here
  // is an amulet.
  block->type = "Ring";
  EXPECT_EQ(block->EffectDescription(), "No ring while worn.");

  // Wearing the amulet is what sets off the block: the ring limit drops from 3 to 0, and both
  // rings are thrown at once.
  amulets->PickUpLoot(blocker);
  EXPECT_EQ(rings->LootsNumberMax(), 0);
  EXPECT_TRUE(rings->Loots().empty());
  // The last ring went first, to the first free neighbour.
  const auto around = holder->DiagonalAndAdjacentSquares();
  EXPECT_EQ(around[0]->Loot(), second->Entity());
  EXPECT_EQ(around[1]->Loot(), first->Entity());
  EXPECT_EQ(first->Owner(), nullptr);
}

// In a template the key "type" already names the component itself, so the blocked carrier needs
// the separate key "carrierType".
TEST_F(LootKindsTest, ATemplateNamesTheBlockedCarrierTypeAsCarrierType) {
  auto made = engine::Template::parse(R"({"name": "base_Gauntlets", "components": [
      {"type": "InGameEntity", "id": "base_Gauntlets"}, {"type": "Amulet"},
      {"type": "LootNotEquippable", "carrierType": "Ring"}]})",
                                      "base_Gauntlets.json");
  ASSERT_TRUE(made);
  auto* block = made->instantiate()->getComponent<loot::LootNotEquippable>();
  ASSERT_NE(block, nullptr);
  EXPECT_EQ(block->Type(), "Ring");
}

TEST_F(LootKindsTest, HeartsDoNotHealWhileADeactivatorIsCarried) {
  world::InGameEntity* holder = CharacterAt("holder", 1, 1);
  auto* health = holder->object()->addComponent<world::IsAlive>();
  health->healthPointsMax = 5;
  health->InitHealth();
  // Set after InitHealth and below the maximum of 5, so that a heart has room to heal.
  health->healthPoints = 2;
  auto* charms = Give<loot::LuckyCharmCarrier>(holder);
  holder->FireEvent("PickUpHeart");
  EXPECT_EQ(health->healthPoints, 3);
  loot::LuckyCharm* charm = Make<loot::LuckyCharm>("base_Charm");
  charm->object()->addComponent<loot::DeactivateHeart>();
  charms->PickUpLoot(charm);
  holder->FireEvent("PickUpHeart");
  // The holder is still at 3 of 5, so it is the charm and not the maximum that stops the heart.
  EXPECT_EQ(health->healthPoints, 3);
}

TEST_F(LootKindsTest, AComputerCharactersRuneRaisesOneOfItsLootsAndIsGone) {
  world::InGameEntity* goblin = CharacterAt("goblin", 1, 1);
  auto* rings = Give<loot::RingCarrier>(goblin, 2);
  loot::Ring* plain = Make<loot::Ring>("base_Plain");
  loot::Ring* raised = Make<loot::Ring>("base_Raised");
  for (loot::Ring* ring : {plain, raised}) ring->object()->addComponent<loot::Upgradable>()->upgradeLevels.resize(2);
  rings->PickUpLoot(plain);
  rings->PickUpLoot(raised);
  // The rune lies on the goblin's own square, which must be empty after the pick-up.
  loot::Rune* rune = Lying<loot::Rune>("base_Rune", 1, 1, RarityLevel::RUNIC);

  testsupport::ScriptedRandom draws;
  draws.ints = {1};  // the second upgradable loot
  world::EventArgs picker(goblin);
  rune->OnEvent("PickUp", &picker);
  // CurrentLevel() counts from one: the ring that was not drawn stays at 1, and the other goes to
  // 2.
  EXPECT_EQ(plain->getComponent<loot::Upgradable>()->CurrentLevel(), 1);
  EXPECT_EQ(raised->getComponent<loot::Upgradable>()->CurrentLevel(), 2);
  EXPECT_EQ(At(1, 1)->Loot(), nullptr);
  EXPECT_TRUE(rune->object()->destroyRequested());
}

TEST_F(LootKindsTest, ARuneUsedFromTheInventoryIsConsumedByTheItemCarrier) {
  world::InGameEntity* goblin = CharacterAt("goblin", 1, 1);
  auto* items = Give<loot::ItemCarrier>(goblin, 2);
  loot::Rune* rune = Make<loot::Rune>("base_Rune", RarityLevel::RUNIC);
  items->PickUpLoot(rune);
  // The event carries no arguments, so the user has to be found through the carrier that holds the
  // rune.
  rune->OnEvent("UseItem", nullptr);  // nothing to raise: no draw
  EXPECT_TRUE(items->Loots().empty());
  EXPECT_TRUE(rune->object()->destroyRequested());
}

}  // namespace
}  // namespace loottest
