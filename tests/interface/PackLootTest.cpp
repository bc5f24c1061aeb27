// The village's, the mine's and the money box's loot as the pack authors them: what each
// says it does, and the loots whose parts must meet through events to work at all.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/objects/Resources.h"
#include "engine/objects/Template.h"
#include "loot/Loot.h"
#include "loot/LootManager.h"
#include "loot/Spell.h"
#include "loot/carriers/AccessoryCarriers.h"
#include "loot/carriers/DefaultLootCarrier.h"
#include "loot/carriers/SpellCarrier.h"
#include "loot/spells/SpellCaster.h"
#include "support/PackGame.h"
#include "support/PackLoot.h"
#include "services/save/BoxesSaveHelper.h"
#include "support/PackHudScene.h"
#include "turn/GameController.h"
#include "turn/SquareSelection.h"
#include "turn/characters/Character.h"
#include "turn/characters/CharactersManager.h"
#include "world/board/GridWorld.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"
#include "world/health/IsAlive.h"

namespace {

// Tests call Start() themselves when they need a board; the check of the descriptions works on
// loot made without a hero.
class PackLootTest : public testsupport::PackHudScene {
 protected:
  turn::GameController* game = nullptr;
  world::InGameEntity* hero = nullptr;
  world::GridWorld* board = nullptr;

  // The run's first board, emptied but for the hero.
  void Start() {
    // The game comes first because the hero, the board and the characters manager are reached
    // through the running game. A failed assertion here leaves this helper but does not end the
    // calling test.
    game = testsupport::StartPackGame(runtime, driver, 10.0);
    ASSERT_NE(game, nullptr);
    hero = game->Hero();
    board = hero->CurrentSquare()->Grid();
    // Clearing the other squares keeps foes and loot placed by the level from changing a test's
    // result. The hero's own square is skipped so that he stays.
    for (world::Square* square : board->Squares())
      if (square != hero->CurrentSquare()) square->Clear();
    driver.step();
  }
  // The square `up` rows above the hero's.
  world::Square* Above(int up) const {
    // Row numbers grow downwards, so going up subtracts: with the hero in row 6, Above(2) is row 4
    // of the same column.
    world::Square* at = hero->CurrentSquare();
    return board->Square(at->ColumnIndex(), at->RowIndex() - up);
  }
  world::InGameEntity* Goblin(world::Square* square) {
    return turn::CharactersManager::instance->Spawn(square, "forest_Goblin");
  }
  // The carrier type must suit the loot, such as WeaponCarrier for a weapon, because the caller
  // picks it and the path does not.
  template <class Carrier>
  loot::Loot* Give(const std::string& path) {
    return testsupport::GivePackLoot<Carrier>(hero, path);
  }
  // A missing character counts as 0 health, so a foe killed and removed during a test still passes
  // a check for lost health.
  static int Health(world::InGameEntity* character) {
    return character ? character->object()->getComponent<world::IsAlive>()->Health() : 0;
  }
  int Coins() const { return hero->object()->getComponent<turn::Character>()->Coins(); }
  loot::SpellCaster* Caster() const { return hero->object()->getComponent<loot::SpellCaster>(); }
};

TEST_F(PackLootTest, EachLootSaysWhatItDoes) {
  struct Case {
    std::string path, kind, description;
  };
  // Texts are compared exactly. A loot with several effects gives one line for each, joined by a
  // newline, in the order written here.
  const std::vector<Case> cases{
      {"Village/Loots/village_ThrowingKnives", "weapon", "Can be thrown at a visible enemy two squares away or more."},
      {"Village/Loots/village_Flail", "weapon", "20% chance that your blow takes 1 action points from the target."},
      {"Village/Loots/village_Buckler", "offhanditem",
       "25% chance to block 1 physical damage.\n10% chance to disarm an adjacent attacker."},
      {"Village/Loots/village_SapphireRing", "ring", "Raises your maximum mana by 2."},
      {"Village/Loots/village_HolySymbol", "amulet", "At the start of each stage, restores 2 health."},
      {"Village/Loots/village_ManaPotion", "item", "Restores 50% of your maximum mana."},
      {"Village/Loots/village_ManaElixir", "item", "Raises your maximum mana by 2."},
      {"Village/Loots/village_MysteryStew", "item", "A random effect."},
      {"Village/Loots/village_HealingPrayer", "spell", "Restores 25% of your maximum health."},
      {"Village/Loots/village_SilverSword", "weapon", "Deals 2 more damage to bosses."},
      {"Mine/Loots/mine_ThrowingAxe", "weapon",
       "Can be thrown at a visible enemy two squares away or more.\nCuts down trees."},
      {"Mine/Loots/mine_WarHammer", "weapon", "Crushes rocks.\nWhile worn, you cannot carry any off-hand item."},
      {"Mine/Loots/mine_CrystalShield", "offhanditem",
       "40% chance to block 1-2 magical damage.\n25% chance to send projectiles back."},
      {"Mine/Loots/mine_ManaCrystal", "socle", "At the start of each stage, restores 1 mana."},
      {"Mine/Loots/mine_DwarvenAle", "item", "Raises your maximum health by 4.\nYou lose 2 action points."},
      {"Mine/Loots/mine_RockSpikes", "spell", "Hits every target along a line."},
      {"Mine/Loots/mine_MinersHelmet", "mask", "35% chance to block 1 physical damage."},
      {"Mine/Loots/mine_ObsidianRing", "ring", "50% chance to block 1-2 fire damage."},
      {"Money/Loots/money_LuckyClover", "luckycharm", "When you pick up a coin, you gain 1 coin."},
      {"Money/Loots/money_PiggyBank", "ring", "At the start of each stage, you gain 1 coin."},
      {"Money/Loots/money_GoldenCrown", "mask",
       "You lose all your coins.\n50% chance to block 1-2 physical,magical,fire damage."},
      {"Money/Loots/money_AlmsBowl", "amulet", "When you take damage, 20% chance to receive a new item."},
      {"Money/Loots/money_LuckyBag", "item", "Makes 2 random loots rain around you."},
      {"Money/Loots/money_BarteringCharm", "luckycharm",
       "At the start of each stage, your weapon changes into another one of level 2."},
      {"Money/Loots/money_HeartOfGold", "luckycharm", "Once a turn, a coin you pick up heals you like a heart."},
      {"Money/Loots/money_CoinStorm", "spell",
       "Spends your coins one by one, each for one more effect.\nEach coin flies at a foe in sight, drawn at random."},
  };
  for (const auto& c : cases) {
    // Each template is loaded and instantiated on its own, so its text must come from its own
    // parts. A path that fails to load ends the test, since nothing could be read from it.
    auto made = engine::Resources::loadTemplate(c.path);
    ASSERT_TRUE(made) << c.path;
    loot::Loot* loot = loot::LootOf(made->instantiate());
    ASSERT_NE(loot, nullptr) << c.path;
    EXPECT_EQ(loot->Type(), c.kind) << c.path;
    EXPECT_EQ(loot->Description(), c.description) << c.path;
  }
}

// Once the boxes are owned, their loot is in the catalogue the droppers draw from: the
// village's and the mine's in their own stages, the money box's among the basic loot.
TEST_F(PackLootTest, OwnedBoxesPutTheirLootWhereTheDroppersDraw) {
  // The boxes are unlocked before the run starts, so they are already owned when its loot
  // catalogue is read.
  for (const char* box : {"Village", "Mine", "Money"}) services::BoxesSaveHelper::Unlock(box);
  Start();
  const auto& catalogue = loot::LootManager::instance->lootsFromEnvironmentByRarity;
  // Searches every rarity of one environment, because the test cares where a loot is drawn and not
  // how rare it is. An environment missing from the catalogue answers false, as a missing loot
  // does.
  auto drawnIn = [&](const std::string& environment, const std::string& id) {
    const auto* rarities = catalogue.find(environment);
    if (!rarities) return false;
    for (const auto& [rarity, ids] : *rarities)
      if (std::find(ids.begin(), ids.end(), id) != ids.end()) return true;
    return false;
  };
  EXPECT_TRUE(drawnIn("Village", "village_ThrowingKnives"));
  EXPECT_TRUE(drawnIn("Mine", "mine_RockSpikes"));
  EXPECT_TRUE(drawnIn("Base", "money_CoinStorm"));
  // The counterpart of the checks above: the village's loot must not spread to another stage's
  // environment.
  EXPECT_FALSE(drawnIn("Forest", "village_ThrowingKnives"));
}

// The throw button fires the weapon's choice; the chosen square sends it flying.
TEST_F(PackLootTest, ThrowingKnivesFlyAtTheChosenFoeAndLieThere) {
  Start();
  // Two squares is the shortest distance the weapon's text allows for a throw.
  world::Square* far = Above(2);
  ASSERT_NE(far, nullptr);
  world::InGameEntity* goblin = Goblin(far);
  ASSERT_NE(goblin, nullptr);
  auto* life = goblin->object()->getComponent<world::IsAlive>();
  life->realHealthPointsMax = life->healthPoints = 10;  // lives on, drops nothing
  loot::Loot* knives = Give<loot::WeaponCarrier>("Village/Loots/village_ThrowingKnives");
  // The event name holds the loot's id between "ThrowWeapon" and "Choice", so it must change along
  // with the id.
  hero->FireEvent("ThrowWeaponvillage_ThrowingKnivesChoice");
  // Firing the event opens the selection, so the selector is fetched afterwards.
  turn::SquareSelection* selection = game->SquareSelector();
  ASSERT_NE(selection, nullptr) << "the knives ask where";
  // The click marks the square and the submission confirms it; the throw needs both.
  selection->SquareClicked(far);
  selection->SubmitSquareSelection();
  // Gives the throw time to fly and land before the square is checked.
  driver.runFor(2.0);
  // The goblin survives with its raised health, so loot found on its square is the thrown weapon
  // and not a drop. The last check shows that the weapon was moved and not copied.
  ASSERT_NE(far->Loot(), nullptr);
  EXPECT_EQ(far->Loot()->Id(), "village_ThrowingKnives");
  EXPECT_FALSE(hero->object()->getComponent<loot::WeaponCarrier>()->Holds(knives));
}

// A line chosen through the first foe above the hero reaches the one behind it.
TEST_F(PackLootTest, RockSpikesHitEveryFoeAlongTheLineAndArePaidOnce) {
  Start();
  // Handles are used instead of plain pointers because the spell may kill a foe, and its object
  // may be gone by the time its health is read.
  engine::Handle<world::InGameEntity> near(Goblin(Above(1)));
  engine::Handle<world::InGameEntity> behind(Goblin(Above(3)));
  ASSERT_TRUE(near && behind);
  loot::Loot* spikes = Give<loot::SpellCarrier>("Mine/Loots/mine_RockSpikes");
  Caster()->mana = 5;
  Caster()->CastSpell(dynamic_cast<loot::Spell*>(spikes));
  turn::SquareSelection* selection = game->SquareSelector();
  ASSERT_NE(selection, nullptr) << "the spikes ask which line";
  // The clicked square is the nearer foe's, while the second foe stands two rows further with an
  // empty square between them. Both must lose health for the line to count as passing through.
  selection->SquareClicked(Above(1));
  selection->SubmitSquareSelection();
  driver.runFor(1.0);
  EXPECT_LT(Health(near.get()), 2);
  EXPECT_LT(Health(behind.get()), 2);
  // From 5 mana to 2 is a single price of 3; paying for each of the two foes would need 6.
  EXPECT_EQ(Caster()->Mana(), 2);
}

TEST_F(PackLootTest, TheCoinStormSpendsCoinsOnFoesInSightAndOnlyWithCoins) {
  Start();
  engine::Handle<world::InGameEntity> goblin(Goblin(Above(3)));
  ASSERT_TRUE(goblin);
  loot::Loot* storm = Give<loot::SpellCarrier>("Money/Loots/money_CoinStorm");
  Caster()->mana = 5;
  auto* spell = dynamic_cast<loot::Spell*>(storm);
  // The cast must be refused while the hero has no coins, even with enough mana. The second of
  // play that follows shows that no mana is taken late either.
  EXPECT_FALSE(Caster()->CastSpell(spell)) << "no coin, no storm";
  driver.runFor(1.0);
  EXPECT_EQ(Caster()->Mana(), 5);

  hero->FireEvent("GainCoins", world::EventArgs(3));
  // The starting amount must be exactly 3, as the later check for fewer coins is measured against
  // it.
  ASSERT_EQ(Coins(), 3);
  EXPECT_TRUE(Caster()->CastSpell(spell));
  // Coins are spent one after another, so the storm needs time to play out.
  driver.runFor(3.0);
  EXPECT_LT(Health(goblin.get()), 2) << "the coins hit";
  // Asks for fewer coins and not an exact number left, so the test does not depend on how many the
  // storm used.
  EXPECT_LT(Coins(), 3);
  // Mana goes from 5 to 2 less, which is one payment however many coins flew.
  EXPECT_EQ(Caster()->Mana(), 3) << "paid once for the whole storm";
}

TEST_F(PackLootTest, AHeartOfGoldHealsOnTheFirstCoinOfEachTurn) {
  Start();
  Give<loot::LuckyCharmCarrier>("Money/Loots/money_HeartOfGold");
  auto* health = hero->object()->getComponent<world::IsAlive>();
  // Lowers the health so that healing has room to show.
  health->healthPoints = 1;
  hero->FireEvent("PickUpCoin");
  hero->FireEvent("PickUpCoin");
  // Two coins in one turn heal one point, from 1 to 2. The turn start allows one more, so the next
  // coin brings 3.
  EXPECT_EQ(health->Health(), 2);
  hero->FireEvent("TurnStart");
  hero->FireEvent("PickUpCoin");
  EXPECT_EQ(health->Health(), 3);
}

TEST_F(PackLootTest, TheGoldenCrownTakesAllTheCoinsOfWhoeverPicksItUp) {
  Start();
  // Gives the hero coins first, so that ending at 0 shows a loss.
  hero->FireEvent("GainCoins", world::EventArgs(5));
  world::Square* next = Above(1);
  ASSERT_NE(board->PlaceLoot(next, "money_GoldenCrown"), nullptr);
  // The event carries the loot's object, so the crown goes through the normal pickup and its
  // effect on the coins can run.
  hero->FireEvent("PickUpLoot", world::EventArgs(next->Loot()->object()));
  EXPECT_EQ(Coins(), 0);
  // The crown must also end up worn, not just take the coins.
  ASSERT_EQ(hero->object()->getComponent<loot::MaskCarrier>()->Count(), 1);
}

// The hammer needs both hands: taking it throws the shield away, and no shield can be taken.
TEST_F(PackLootTest, TheWarHammerLeavesNoHandForAShield) {
  Start();
  Give<loot::OffHandItemCarrier>("Village/Loots/village_Buckler");
  auto* offHand = hero->object()->getComponent<loot::OffHandItemCarrier>();
  // Proves that the shield was held, without which the final count of 0 would say nothing.
  ASSERT_EQ(offHand->Count(), 1);
  Give<loot::WeaponCarrier>("Mine/Loots/mine_WarHammer");
  // Leaves time for the shield to be thrown away after the hammer is taken.
  driver.runFor(1.0);
  EXPECT_EQ(offHand->Count(), 0);
}

}  // namespace
