/*
 * Gives a loot collector to characters on a board and checks what it takes, what it only announces
 * and what the hero hears and sees. Control enters through events: OnMoveFinish deals with the
 * loots under the holder, PickUpLoot with the one passed along. The outcome is read from the spy's
 * journal, the recorded sounds, the loot's owner and square, and the LootScreens callbacks. Those
 * callbacks are static, so the fixture resets them after each test. The last tests cover runes,
 * whose screen can keep the hero waiting.
 */
#include "loot/Amulet.h"
#include "loot/Collectible.h"
#include "loot/DropSounds.h"
#include "loot/Item.h"
#include "loot/LootCollector.h"
#include "loot/LootScreens.h"
#include "loot/Ring.h"
#include "loot/Rune.h"
#include "loot/Weapon.h"
#include "loot/carriers/ItemCarrier.h"
#include "loot/carriers/RingCarrier.h"
#include "loot/LootFixture.h"

namespace loottest {
namespace {

using world::RarityLevel;

class LootCollectorTest : public LootTest {
 protected:
  // The callbacks installed by tests capture locals by reference and must not stay installed once
  // those locals are gone.
  ~LootCollectorTest() override { loot::LootScreens::Reset(); }
  loot::LootCollector* Collector(world::InGameEntity* holder) {
    return holder->object()->addComponent<loot::LootCollector>();
  }
};

TEST_F(LootCollectorTest, WhatACollectorAccepts) {
  auto* collector = Collector(Character("holder"));
  collector->pickUpHearth = false;
  collector->pickUpDiamond = false;
  // Lists the accepted kinds by name: the ring passes, and the sword fails since "Weapon" is
  // absent. Mana, coin and rune pass without being listed.
  collector->pickables = {"Ring", "OffHandItem"};
  struct Case {
    loot::Loot* loot;
    bool pickable;
  };
  const std::vector<Case> cases{{Make<loot::Heart>("base_Heart"), false}, {Make<loot::Mana>("base_Mana"), true},
                                {Make<loot::Coin>("base_Coin"), true},   {Make<loot::Diamond>("base_Diamond"), false},
                                {Make<loot::Rune>("base_Rune"), true},   {Make<loot::Ring>("base_Ring"), true},
                                {Make<loot::Weapon>("base_Sword"), false}};
  for (const auto& c : cases) EXPECT_EQ(collector->IsPickable(c.loot), c.pickable) << c.loot->Entity()->Id();
  // "Ring" is no longer in the list, so the kind accepted above is now refused.
  collector->pickables = {"offhanditem"};
  EXPECT_FALSE(collector->IsPickable(Make<loot::Ring>("base_Ring")));
}

TEST_F(LootCollectorTest, AtTheEndOfAMoveCollectiblesAreTakenAndTheRestAnnounced) {
  // Two squares wide, the troll covers (1, 1) and (2, 1), so a single move end meets both the coin
  // and the ring.
  world::InGameEntity* troll = CharacterAt("troll", 1, 1, {2, 1});
  Collector(troll);
  loot::Coin* coin = Lying<loot::Coin>("base_Coin", 1, 1, RarityLevel::COLLECTIBLE);
  loot::Ring* ring = Lying<loot::Ring>("base_Ring", 2, 1);
  loot::Loot* announced = nullptr;
  // The journal keeps only event names; this hook catches which loot OnLoot carries.
  troll->object()->getComponent<Spy>()->react = [&](const std::string& id, world::EventArgs* args) {
    if (id == "OnLoot") announced = args->get<loot::Loot>(0);
  };
  // Drops what the setup may have written, so that the list below starts with the end of the move.
  journal.clear();
  troll->FireEvent("OnMoveFinish");
  EXPECT_EQ(Events("troll:"), (Journal{"troll:OnMoveFinish", "troll:PickUpCoin", "troll:OnLoot"}));
  EXPECT_TRUE(coin->object()->destroyRequested());
  EXPECT_EQ(At(1, 1)->Loot(), nullptr);
  EXPECT_EQ(announced, ring);
  // Announcing is not taking: the ring stays on its square, while the coin has left its own.
  EXPECT_EQ(At(2, 1)->Loot(), ring->Entity());
  EXPECT_TRUE(game.sounds.empty());  // no hero: nobody's board
}

TEST_F(LootCollectorTest, TheHeroHearsWhatHeTakesAndSeesItsBanner) {
  world::InGameEntity* hero = CharacterAt("hero", 1, 1);
  game.hero = hero;
  Collector(hero);
  Give<loot::RingCarrier>(hero);
  Journal banners;
  loot::LootScreens::DisplayBanner = [&](const std::string& title, const std::string& text) {
    banners.push_back(title + "|" + text);
  };
  loot::Ring* ring = Lying<loot::Ring>("base_GoldRing", 1, 1);
  Lying<loot::Coin>("base_Coin", 2, 1, RarityLevel::COLLECTIBLE);
  hero->FireEvent("PickUpLoot", world::EventArgs(ring->object()));
  EXPECT_EQ(ring->Owner(), hero);
  // The ring keeps the square it came from even though it now has an owner.
  EXPECT_EQ(ring->PickedFrom(), At(1, 1));
  EXPECT_EQ(banners, Journal{"Gold Ring|No effect."});
  // Puts the hero straight onto the coin's square; the event fired next plays the end of the move.
  ASSERT_TRUE(grid->PlaceInGameEntity(At(2, 1), hero));
  hero->FireEvent("OnMoveFinish");
  EXPECT_EQ(Events("hero:AddCollectiblePicked").size(), 1u);
  // Still the ring's banner alone: the coin adds a sound but no banner.
  EXPECT_EQ(banners.size(), 1u);
  EXPECT_EQ(game.sounds, (Journal{"PickupLoot", "PickupLoot"}));
}

TEST_F(LootCollectorTest, ALootWithItsOwnPickUpSoundIsHeardByIt) {
  world::InGameEntity* hero = CharacterAt("hero", 1, 1);
  game.hero = hero;
  Collector(hero);
  Give<loot::RingCarrier>(hero);
  loot::Ring* plain = Lying<loot::Ring>("base_GoldRing", 1, 1);
  loot::Ring* jingling = Lying<loot::Ring>("base_SilverRing", 2, 1);
  auto* special = jingling->object()->addComponent<loot::PickupSpecialSound>();
  // The fake game records this clip by its id in the same list as the ordinary sounds, so one
  // comparison checks both the choice of sound and the order.
  special->pickupSound = {"Jingle", std::make_shared<engine::AudioClip>()};
  // The carrier has room for one ring, yet both pick-ups must be heard, each with its own sound.
  hero->FireEvent("PickUpLoot", world::EventArgs(jingling->object()));
  hero->FireEvent("PickUpLoot", world::EventArgs(plain->object()));
  EXPECT_EQ(game.sounds, (Journal{"Jingle", "PickupLoot"}));
}

TEST_F(LootCollectorTest, ARuneNobodyKeepsHasNoOwner) {
  world::InGameEntity* hero = CharacterAt("hero", 1, 1);
  game.hero = hero;
  Collector(hero);
  Give<loot::ItemCarrier>(hero, 2);
  loot::Rune* shown = nullptr;
  // Returning true tells the collector that the screen did open, so the rune's fate is left to it.
  loot::LootScreens::ShowRuneUpgrade = [&](loot::Rune& rune, bool) {
    shown = &rune;
    return true;
  };
  loot::Rune* rune = Lying<loot::Rune>("base_Rune", 1, 1, RarityLevel::RUNIC);
  hero->FireEvent("OnMoveFinish");
  EXPECT_EQ(shown, rune);
  EXPECT_TRUE(hero->IsAnimated());  // the turn waits for the screen
  EXPECT_EQ(rune->Owner(), nullptr);
  // While the screen is open the rune is neither kept nor used up: it still lies where it was
  // found.
  EXPECT_EQ(At(1, 1)->Loot(), rune->Entity());
}

TEST_F(LootCollectorTest, WithoutARuneScreenToOpenTheHerosRuneRaisesALootAtOnce) {
  world::InGameEntity* hero = CharacterAt("hero", 1, 1);
  game.hero = hero;
  Collector(hero);
  // No screen installed, then a screen that cannot open: the hero is not left waiting.
  for (const bool installed : {false, true}) {
    SCOPED_TRACE(installed ? "a screen that cannot open" : "no screen");
    if (installed) loot::LootScreens::ShowRuneUpgrade = [](loot::Rune&, bool) { return false; };
    world::Square* square = At(installed ? 2 : 1, 1);
    ASSERT_TRUE(grid->PlaceInGameEntity(square, hero));
    loot::Rune* rune = Lying<loot::Rune>("base_Rune", installed ? 2 : 1, 1, RarityLevel::RUNIC);
    hero->FireEvent("OnMoveFinish");
    EXPECT_FALSE(hero->IsAnimated());
    // No frame has ended yet: the rune is marked for destruction and off its square as soon as the
    // event returns.
    EXPECT_TRUE(rune->object()->destroyRequested());
    EXPECT_EQ(square->Loot(), nullptr);
  }
}

}  // namespace
}  // namespace loottest
