/*
 * These tests cover the ways loots change hands: a merchant's sale, a rain of loots, a find when
 * hurt and a swap of weapons. The effects draw from the loot registry, so each test controls the
 * outcome by what it registers and by chances of 0 or 100. Loots that fall are in flight for a
 * while with the turn locked, so the board is read after the driver has run.
 */
#include "effects/economy/ChangeCharacterWeapon.h"
#include "effects/economy/CreateLoot.h"
#include "effects/economy/GetLoot.h"
#include "effects/economy/Merchant.h"
#include "effects/economy/EconomyFixture.h"
#include "loot/LootCollector.h"
#include "loot/carriers/DefaultLootCarrier.h"

namespace economytest {
namespace {

class LootEffectsTest : public EconomyTest {
 protected:
  LootEffectsTest() {
    // In tests that register nothing more, the apple is the one loot a draw can find, so its id
    // can be expected without scripting the draw.
    Register("base_Apple", "Item");
    hero->object()->addComponent<loot::LootCollector>();
  }

  // The goblin made a merchant selling `products`.
  effects::Merchant* MerchantGoblin(int chance, std::vector<std::string> products) {
    auto* merchant = goblin->object()->addComponent<effects::Merchant>();
    merchant->listenEvents = {"OnInteraction"};
    merchant->chanceToDrop = chance;
    merchant->products = std::move(products);
    return merchant;
  }
  // The goblin armed with the weapon of that id.
  void Arm(const std::string& weaponId) {
    goblin->object()->addComponent<loot::WeaponCarrier>();
    goblin->FireEvent("PickUpWeapon", world::EventArgs(loots->NewLoot(weaponId)));
  }
  std::string GoblinWeapon() const {
    // This local list hides the fixture's registry of the same name. An unarmed goblin gives an
    // empty string.
    auto loots = goblin->object()->getComponent<loot::WeaponCarrier>()->Loots();
    return loots.empty() ? "" : loots.front()->Entity()->Id();
  }
  int HeroItems() const { return hero->object()->getComponent<loot::ItemCarrier>()->Count(); }
};

struct Sale {
  int chance;
  std::vector<std::string> landed;
  // How many times the goblin is heard announcing a drop, which must match what lands.
  std::size_t dropsTold;
};

class MerchantSaleTest : public LootEffectsTest, public ::testing::WithParamInterface<Sale> {};

TEST_P(MerchantSaleTest, TheHeroWalkingIntoAMerchantPaysACoinAndMayGetLoot) {
  MerchantGoblin(GetParam().chance, {"base_Apple"});
  GiveCoins(hero, 2);

  // The hero at (0, 3) steps right into the goblin at (1, 3), so the sale goes through ordinary
  // movement and shows that a merchant is dealt with before any fight.
  hero->FireEvent("ActionRight");
  EXPECT_EQ(Coins(hero), 1);
  EXPECT_EQ(Coins(goblin), 1);
  EXPECT_EQ(HealthOf(goblin)->Health(), 3) << "a merchant is not fought";
  driver.runFor(1.0);
  EXPECT_EQ(LootsOnBoard(), GetParam().landed);
  EXPECT_EQ(Only("forest_Goblin:MerchantDropLoot").size(), GetParam().dropsTold);
}

// At 0 the coin is still paid but nothing lands: the chance governs the goods, not the price.
INSTANTIATE_TEST_SUITE_P(ByChance, MerchantSaleTest, ::testing::Values(Sale{100, {"base_Apple"}, 1}, Sale{0, {}, 0}),
                         [](const ::testing::TestParamInfo<Sale>& info) {
                           return "Chance" + std::to_string(info.param.chance);
                         });

TEST_F(LootEffectsTest, ABuyerWithoutCoinsGetsNothingAndPaysNothing) {
  auto* merchant = MerchantGoblin(100, {"base_Apple"});
  world::EventArgs buyer(hero);
  EXPECT_FALSE(merchant->OnEvent("OnInteraction", &buyer));
  EXPECT_EQ(Coins(goblin), 0);
  driver.runFor(1.0);
  EXPECT_TRUE(LootsOnBoard().empty());
}

TEST_F(LootEffectsTest, ALootRainLandsWhileTheTurnWaits) {
  auto* rain = Carried<effects::CreateLoot>(hero, {"UseItem"});
  // Two loots mean two flights, each holding its own lock, so the turn goes on after the last has
  // landed. The item is used up at once, without waiting for them.
  rain->lootsNumber = 2;

  EXPECT_TRUE(rain->OnEvent("UseItem", nullptr));
  EXPECT_EQ(world::GameData::turnLocked, 2) << "one lock per flight";
  EXPECT_TRUE(hero->TurnLocked());
  EXPECT_TRUE(UsedUp(rain));
  driver.runFor(1.0);
  EXPECT_EQ(LootsOnBoard(), (std::vector<std::string>{"base_Apple", "base_Apple"}));
  EXPECT_EQ(world::GameData::turnLocked, 0);
  EXPECT_FALSE(hero->TurnLocked());
}

TEST_F(LootEffectsTest, AHurtBearerMayReceiveALootUnlessHisBagIsFull) {
  auto* getLoot = Carried<effects::GetLoot>(hero, {"TakeDamage"});
  getLoot->probability = 100;
  auto* bag = hero->object()->getComponent<loot::ItemCarrier>();
  // The item carrying the effect already fills one of the two places, which leaves room for
  // exactly one find.
  bag->lootsNumberMax = 2;

  // A blow of 0 sets the event off without harm and must bring nothing.
  Hit(goblin, hero, 0);
  EXPECT_EQ(bag->Count(), 1) << "no harm, no loot";
  Hit(goblin, hero, 1);
  EXPECT_EQ(bag->Count(), 2);
  EXPECT_EQ(bag->Loots().back()->Entity()->Id(), "base_Apple");
  Hit(goblin, hero, 1);
  EXPECT_EQ(bag->Count(), 2) << "a full bag takes nothing";
  // Two blows of 1 both came through, so the effect may add a loot but must not claim the damage
  // event, or the harm would be lost.
  EXPECT_EQ(HealthOf(hero)->Health(), 1) << "the damage was never handled by the loot";
}

TEST_F(LootEffectsTest, AtEachStageTheWeaponChangesIntoAnotherAvailableOne) {
  // Of the three weapons the club is already held and the fist is unavailable, which leaves the
  // sword as the sole valid draw. The apple is no weapon and does not count.
  Register("base_Club", "Weapon");
  Register("base_Sword", "Weapon", "RARE");
  Register("base_Fist", "Weapon", "UNAVAILABLE");
  Arm("base_Club");
  auto* change = goblin->object()->addComponent<effects::ChangeCharacterWeapon>();
  change->listenEvents = {"OnNewLevel"};

  EXPECT_TRUE(goblin->FireEvent("OnNewLevel"));
  EXPECT_EQ(GoblinWeapon(), "base_Sword");
}

// Draws that end only by success give up after a bound instead of spinning for ever.
TEST_F(LootEffectsTest, DrawsThatCanNeverSucceedGiveUp) {
  Register("base_Fist", "Weapon", "UNAVAILABLE");
  Register("base_Club", "Weapon");
  Arm("base_Club");
  auto* change = goblin->object()->addComponent<effects::ChangeCharacterWeapon>();
  change->listenEvents = {"OnNewLevel"};
  EXPECT_FALSE(goblin->FireEvent("OnNewLevel")) << "the held weapon is the only one";
  EXPECT_EQ(GoblinWeapon(), "base_Club");

  // Only a loot that is never available is left.
  loots->prefabsById = {};
  // Registering also rebuilds the registry's loots from the emptied catalogue, so the apple and
  // the club can no longer be drawn.
  Register("base_Fist", "Weapon", "UNAVAILABLE");
  auto* rain = Carried<effects::CreateLoot>(hero, {"UseItem"});
  rain->lootsNumber = 3;
  EXPECT_FALSE(rain->OnEvent("UseItem", nullptr)) << "nothing to rain";
  // With nothing to drop the item is kept, in contrast to a rain that succeeds.
  EXPECT_FALSE(UsedUp(rain));

  // With no products named, the merchant draws by loot type, and the one weapon left is
  // unavailable. The failed draw must not leave a lock behind, since no flight would release it.
  auto* merchant = MerchantGoblin(100, {});
  merchant->lootType = "Weapon";
  GiveCoins(hero, 1);
  EXPECT_TRUE(goblin->FireEvent("OnInteraction", world::EventArgs(hero))) << "the coin is paid all the same";
  EXPECT_EQ(Coins(goblin), 1);
  EXPECT_EQ(world::GameData::turnLocked, 0) << "nothing flies";
  EXPECT_TRUE(Only("forest_Goblin:MerchantDropLoot").empty());
}

}  // namespace
}  // namespace economytest
