/*
 * Exercises the loot carriers through the events their holder receives and through direct calls to
 * PickUpLoot. Event names join an action to the carrier's loot type, as in PickUpWeapon, ThrowRing
 * or ReplaceAmulet, and the loot travels as the argument. Outcomes are read from the carrier's
 * list, the loot's owner, the squares and a journal of fired events, which tests clear after their
 * setup. Destruction completes at the end of a frame, so tests either look for the request or call
 * EndFrame first.
 */
#include <memory>

#include "loot/Amulet.h"
#include "loot/Item.h"
#include "loot/LootHelper.h"
#include "loot/LootNotEquippable.h"
#include "loot/Upgradable.h"
#include "loot/Ring.h"
#include "loot/Socle.h"
#include "loot/Spell.h"
#include "loot/Weapon.h"
#include "loot/carriers/AccessoryCarriers.h"
#include "loot/carriers/DefaultLootCarrier.h"
#include "loot/carriers/ItemCarrier.h"
#include "loot/carriers/RingCarrier.h"
#include "loot/carriers/SpellCarrier.h"
#include "support/ScriptedRandom.h"
#include "loot/LootFixture.h"
#include "turn/ai/WeightedActionList.h"
#include "turn/characters/Hero.h"

namespace loottest {
namespace {

using loot::Loot;
using loot::LootOf;
using world::RarityLevel;

class LootCarrierTest : public LootTest {
 protected:
  LootCarrierTest() {
    // The UNAVAILABLE rarity marks built-in loot. This template is the one a weapon carrier falls
    // back on when its weapon is lost.
    Register("base_BasicWeapon",
             R"({"components": [{"type": "InGameEntity", "id": "base_BasicWeapon"},
                                {"type": "Weapon", "rarity": "UNAVAILABLE"}]})");
    Register("base_Sword", R"({"components": [{"type": "InGameEntity", "id": "base_Sword"},
                                              {"type": "Weapon", "rarity": "RARE"}]})");
    // Three upgrade levels, so that a starter ruby can be asked for at level 3.
    Register("base_Ruby", R"({"components": [{"type": "InGameEntity", "id": "base_Ruby"},
                                             {"type": "Ring", "rarity": "BANAL"},
                                             {"type": "Upgradable", "upgradeLevels": [{}, {}, {}]}]})");
  }
  // The weapon as the collector leaves it: off the board, remembered where it lay.
  loot::Weapon* PickedWeapon(const std::string& id, world::Square* from,
                             RarityLevel rarity = RarityLevel::BANAL) {
    // A null square is allowed and means the weapon did not come from the board, so a swap has no
    // origin to put the old loot on.
    loot::Weapon* weapon = Make<loot::Weapon>(id, rarity);
    weapon->SetPickedFrom(from);
    return weapon;
  }
  // Passes the Loot component itself. It serves for throwing, losing and replacing as well as for
  // picking up.
  static void Offer(world::InGameEntity* holder, const std::string& event, Loot* loot) {
    holder->FireEvent(event, world::EventArgs(loot));
  }
};

TEST_F(LootCarrierTest, AFullOneSlotCarrierSwapsTheOldLootBackWhereTheNewOneLay) {
  world::InGameEntity* hero = CharacterAt("hero", 1, 1);
  auto* weapons = Give<loot::WeaponCarrier>(hero);
  loot::Weapon* old = Make<loot::Weapon>("base_Old");
  weapons->PickUpLoot(old);
  // Drops the events of the first pick-up, so that the exact sequence below belongs to the swap
  // alone.
  journal.clear();
  loot::Weapon* sword = PickedWeapon("base_Sword", At(1, 1));

  Offer(hero, "PickUpWeapon", sword);
  // The old weapon is unequipped before the new one is equipped, and the interface is refreshed
  // once, at the end. There is no LootThrown: laying the old loot down in a swap is not a throw.
  EXPECT_EQ(Events("hero:"), (Journal{"hero:PickUpWeapon", "hero:BeforeUnequip", "hero:Unequip", "hero:EquipWeapon",
                                     "hero:EquipLoot", "hero:UpdateUI"}));
  EXPECT_EQ(weapons->Loots(), std::vector<Loot*>{sword});
  EXPECT_EQ(sword->Owner(), hero);
  EXPECT_EQ(old->Owner(), nullptr);
  // The square and the loot each keep a reference to the other, so both sides are checked.
  EXPECT_EQ(At(1, 1)->Loot(), old->Entity());
  EXPECT_EQ(old->Entity()->CurrentSquare(), At(1, 1));
}

TEST_F(LootCarrierTest, ASwapNeverHidesALootUnderAnother) {
  // An enormous holder: the new loot came from (0, 0); (1, 0) still holds a loot.
  world::InGameEntity* troll = CharacterAt("troll", 0, 0, {2, 2});
  auto* weapons = Give<loot::WeaponCarrier>(troll);
  loot::Weapon* first = Make<loot::Weapon>("base_First");
  weapons->PickUpLoot(first);
  loot::Ring* lying = Lying<loot::Ring>("base_Lying", 1, 0);

  // It came from (0, 0), which is free again, so the first weapon goes there and no draw is
  // needed.
  loot::Weapon* second = PickedWeapon("base_Second", At(0, 0));
  Offer(troll, "PickUpWeapon", second);
  EXPECT_EQ(At(0, 0)->Loot(), first->Entity());
  EXPECT_EQ(At(1, 0)->Loot(), lying->Entity());

  // Where it lay is taken again: a free square of the footprint, drawn.
  loot::Weapon* third = PickedWeapon("base_Third", At(0, 0));
  testsupport::ScriptedRandom draws;
  // The index counts from zero, so 1 picks (1, 1). The other two squares under the troll already
  // hold the first weapon and the ring.
  draws.ints = {1};  // of (0, 1) and (1, 1)
  Offer(troll, "PickUpWeapon", third);
  EXPECT_EQ(At(1, 1)->Loot(), second->Entity());
}

TEST_F(LootCarrierTest, ASwapWithNoFreeFootprintSquareThrowsTheOldLoot) {
  world::InGameEntity* hero = CharacterAt("hero", 1, 1);
  auto* weapons = Give<loot::WeaponCarrier>(hero);
  loot::Weapon* old = Make<loot::Weapon>("base_Old");
  weapons->PickUpLoot(old);
  // The hero covers just one square, and this ring occupies it, so the footprint offers no free
  // place.
  Lying<loot::Ring>("base_Lying", 1, 1);
  journal.clear();
  Offer(hero, "PickUpWeapon", PickedWeapon("base_New", nullptr));
  // With neither an origin nor a free footprint square, the old weapon falls on the first
  // neighbour, as a throw would place it, and LootThrown is fired.
  EXPECT_EQ(hero->DiagonalAndAdjacentSquares().front()->Loot(), old->Entity());
  EXPECT_EQ(Only("hero:LootThrown"), Journal{"hero:LootThrown"});
}

TEST_F(LootCarrierTest, ABuiltInWeaponHidesInASwapAndComesBackWhenTheNewOneIsThrown) {
  world::InGameEntity* goblin = CharacterAt("goblin", 1, 1);
  auto* weapons = Give<loot::WeaponCarrier>(goblin);
  loot::Weapon* claws = Make<loot::Weapon>("base_Claws", RarityLevel::UNAVAILABLE);
  weapons->PickUpLoot(claws);
  loot::Weapon* sword = PickedWeapon("base_Sword", At(1, 1));
  Offer(goblin, "PickUpWeapon", sword);
  // The claws leave the list of loots but stay owned, inactive, as the default. Nothing is laid on
  // the sword's old square, since built-in loot must not reach the board.
  EXPECT_EQ(weapons->DefaultLoot(), claws);
  EXPECT_FALSE(claws->object()->activeSelf());
  EXPECT_EQ(claws->Owner(), goblin);
  EXPECT_EQ(At(1, 1)->Loot(), nullptr);

  // Throwing the sword empties the slot, which brings the hidden default back and activates it
  // again.
  Offer(goblin, "ThrowWeapon", sword);
  EXPECT_EQ(weapons->Loots(), std::vector<Loot*>{claws});
  EXPECT_TRUE(claws->object()->activeSelf());
  // Built-in loot is never thrown.
  Offer(goblin, "ThrowWeapon", claws);
  EXPECT_EQ(weapons->Loots(), std::vector<Loot*>{claws});
}

TEST_F(LootCarrierTest, ALostWeaponGivesWayToANewBasicOne) {
  world::InGameEntity* goblin = CharacterAt("goblin", 1, 1);
  auto* weapons = Give<loot::WeaponCarrier>(goblin);
  loot::Weapon* sword = Make<loot::Weapon>("base_Sword");
  weapons->PickUpLoot(sword);
  // No built-in weapon is waiting behind this sword, so the carrier has to create one from the
  // base_BasicWeapon template.
  Offer(goblin, "LoseLoot", sword);
  ASSERT_EQ(weapons->Count(), 1);
  EXPECT_EQ(weapons->Loots().front()->Entity()->Id(), "base_BasicWeapon");
  EXPECT_EQ(sword->Owner(), nullptr);
}

TEST_F(LootCarrierTest, LimitsFollowTheHoldersModifiers) {
  world::InGameEntity* holder = CharacterAt("holder", 1, 1);
  auto* rings = Give<loot::RingCarrier>(holder);
  auto* more = holder->object()->addComponent<Modifier>();
  // The query is built from the carrier's own loot type, so the modifier applies to rings and to
  // no other carrier.
  more->query = "LootsNumberMax" + rings->LootType();
  more->add = 1;
  EXPECT_EQ(rings->LootsNumberMax(), 2);
  // One slot minus five would be -4; the limit stops at zero.
  more->add = -5;
  EXPECT_EQ(rings->LootsNumberMax(), 0);
  auto* items = Give<loot::ItemCarrier>(holder, 3);
  // The modifier still says -5, but it asks about rings, so the item limit stays at 3.
  EXPECT_EQ(items->LootsNumberMax(), 3);
}

TEST_F(LootCarrierTest, ThrowsLandOnTheFirstFreeNeighbourOrAreLost) {
  // A corner square has three neighbours on the board, few enough to fill them all within the
  // test.
  world::InGameEntity* holder = CharacterAt("holder", 0, 0);
  auto* rings = Give<loot::RingCarrier>(holder, 3);
  const auto around = holder->DiagonalAndAdjacentSquares();
  ASSERT_EQ(around.size(), 3u);
  Lying<loot::Amulet>("base_Taken", around[0]->ColumnIndex(), around[0]->RowIndex());
  grid->PlaceElement(around[1], "missing");  // no element registry: stays free
  std::vector<loot::Ring*> thrown;
  for (int i = 0; i < 3; ++i) {
    thrown.push_back(Make<loot::Ring>("base_Ring" + std::to_string(i)));
    rings->PickUpLoot(thrown.back());
  }
  journal.clear();
  // The first neighbour is taken, so the first ring lands on the second and the second ring on the
  // third. The last ring finds no place and is destroyed.
  for (loot::Ring* ring : thrown) Offer(holder, "ThrowRing", ring);
  EXPECT_EQ(around[1]->Loot(), thrown[0]->Entity());
  EXPECT_EQ(around[2]->Loot(), thrown[1]->Entity());
  EXPECT_TRUE(thrown[2]->object()->destroyRequested());
  EXPECT_EQ(Only("hero:").size(), 0u);
  // LootThrown is fired for the lost ring too, so a listener cannot conclude from the event that
  // the loot lies on the board.
  EXPECT_EQ(Only("holder:LootThrown").size(), 3u);
  EXPECT_TRUE(rings->Loots().empty());
}

TEST_F(LootCarrierTest, CheckingTheNumberEndsWhateverIsHeld) {
  // Built-in rings cannot go: the check throws what it can, from the last, and stops.
  world::InGameEntity* holder = CharacterAt("holder", 1, 1);
  auto* rings = Give<loot::RingCarrier>(holder, 3);
  loot::Ring* banal = Make<loot::Ring>("base_Banal");
  loot::Ring* builtIn = Make<loot::Ring>("base_BuiltIn", RarityLevel::UNAVAILABLE);
  loot::Ring* last = Make<loot::Ring>("base_Last", RarityLevel::UNAVAILABLE);
  for (loot::Ring* ring : {banal, builtIn, last}) rings->PickUpLoot(ring);
  // Writing the field alone removes nothing; the carrier acts when CheckLootsNumber arrives.
  rings->lootsNumberMax = 1;
  holder->FireEvent("CheckLootsNumber");
  // From the end, both built-in rings refuse to go and the banal one is thrown. Two rings remain
  // over a limit of one, and the check has to stop there instead of retrying for ever.
  EXPECT_EQ(rings->Loots(), (std::vector<Loot*>{builtIn, last}));
}

TEST_F(LootCarrierTest, AWeaponCarrierBlockedToNothingStaysEmpty) {
  world::InGameEntity* goblin = CharacterAt("goblin", 1, 1);
  auto* weapons = Give<loot::WeaponCarrier>(goblin);
  auto* amulets = Give<loot::AmuletCarrier>(goblin);
  weapons->PickUpLoot(Make<loot::Weapon>("base_Sword"));
  loot::Amulet* blocker = Make<loot::Amulet>("base_Blocker");
  blocker->object()->addComponent<loot::LootNotEquippable>()->type = "Weapon";
  amulets->PickUpLoot(blocker);
  // The sword goes as soon as the blocker is worn, and no basic weapon takes its place, unlike
  // after a loss: a replacement would be blocked as well.
  EXPECT_TRUE(weapons->Loots().empty());
  // Once the blocker is thrown, a weapon can be taken again.
  Offer(goblin, "ThrowAmulet", blocker);
  Offer(goblin, "PickUpWeapon", Make<loot::Weapon>("base_Other"));
  EXPECT_EQ(weapons->Count(), 1);
}

TEST_F(LootCarrierTest, ReplacingDestroysTheHeldLootAndForgetsTheDefault) {
  world::InGameEntity* goblin = CharacterAt("goblin", 1, 1);
  auto* weapons = Give<loot::WeaponCarrier>(goblin);
  loot::Weapon* claws = Make<loot::Weapon>("base_Claws", RarityLevel::UNAVAILABLE);
  weapons->PickUpLoot(claws);
  loot::Weapon* sword = Make<loot::Weapon>("base_Sword");
  Offer(goblin, "ReplaceWeapon", sword);
  // Replacing differs from swapping: the built-in weapon is marked for destruction, not hidden to
  // come back later.
  EXPECT_TRUE(claws->object()->destroyRequested());
  EXPECT_EQ(weapons->Loots(), std::vector<Loot*>{sword});
  EXPECT_EQ(Only("goblin:ReplaceLoot").size(), 1u);

  // A carrier with no room and nothing held only takes the new loot.
  auto* amulets = Give<loot::AmuletCarrier>(goblin, 0);
  loot::Amulet* amulet = Make<loot::Amulet>("base_Amulet");
  Offer(goblin, "ReplaceAmulet", amulet);
  // Replacing ignores the limit: the carrier has zero slots and still ends up with one amulet.
  EXPECT_EQ(amulets->Loots(), std::vector<Loot*>{amulet});
}

TEST_F(LootCarrierTest, AFullCarrierOfSeveralSlotsTakesNothing) {
  world::InGameEntity* holder = CharacterAt("holder", 1, 1);
  auto* rings = Give<loot::RingCarrier>(holder, 2);
  for (int i = 0; i < 2; ++i) rings->PickUpLoot(Make<loot::Ring>("base_Ring" + std::to_string(i)));
  loot::Ring* extra = Make<loot::Ring>("base_Extra");
  // The swap belongs to carriers with one slot. With two, nothing tells which ring should go, so
  // the offer is ignored and the extra ring stays without an owner.
  Offer(holder, "PickUpRing", extra);
  EXPECT_EQ(rings->Count(), 2);
  EXPECT_EQ(extra->Owner(), nullptr);
}

TEST_F(LootCarrierTest, StarterLootsLandInTheirOwnCarrierAndTheRestIsDestroyed) {
  // Created off the board, because the starter loots are handed out when the holder is placed; the
  // carriers and their lists have to be ready before that.
  world::InGameEntity* goblin = Character("goblin");
  auto* rings = Give<loot::RingCarrier>(goblin, 2);
  // An entry is a template id and its upgrade level. The list mixes a good ring, an id without a
  // template and a weapon the goblin has no carrier for.
  rings->starterLoots = {{"base_Ruby", 3}, {"base_Unknown", 1}, {"base_Sword", 1}};
  // Listed by the amulet carrier: the ring carrier takes the first ruby, is then full.
  auto* amulets = Give<loot::AmuletCarrier>(goblin, 2);
  amulets->starterLoots = {{"base_Ruby", 1}, {"base_Ruby", 1}};

  ASSERT_TRUE(grid->PlaceInGameEntity(At(1, 1), goblin));
  ASSERT_EQ(rings->Count(), 2);
  // The first ruby comes from the ring carrier's own list, at level 3. The second comes from the
  // amulet carrier's list and fills the last ring slot.
  EXPECT_EQ(rings->Loots().front()->getComponent<loot::Upgradable>()->CurrentLevel(), 3);
  EXPECT_TRUE(amulets->Loots().empty());
  // Loot is reported as discovered when it is created, even if it finds no carrier afterwards; the
  // unknown id creates nothing and is missing here. The goblin itself comes last.
  EXPECT_EQ(game.discovered, (Journal{"base_Ruby", "base_Sword", "base_Ruby", "base_Ruby", "goblin"}));
  // The sword (no weapon carrier) and the second ruby (no room) are gone.
  EndFrame();
  // Carried loot is a child of its holder, so any loot among the root objects would be one that
  // was left over.
  int strays = 0;
  for (engine::Object* root : runtime.roots()) strays += LootOf(root) != nullptr;
  EXPECT_EQ(strays, 0);
}

TEST_F(LootCarrierTest, ItemsUsedLeaveTheCarrierWhateverTheirRarity) {
  world::InGameEntity* holder = CharacterAt("holder", 1, 1);
  auto* items = Give<loot::ItemCarrier>(holder, 2);
  // Built-in loot refuses to be thrown, so this rarity shows that using an item does not go
  // through that rule.
  loot::Item* potion = Make<loot::Item>("base_Potion", RarityLevel::UNAVAILABLE);
  auto* effect = SpyOn(potion->object(), "potion");
  items->PickUpLoot(potion);
  journal.clear();
  items->ItemUsed(potion);
  EXPECT_EQ(Only("potion:ItemUsed"), Journal{"potion:ItemUsed"});
  EXPECT_TRUE(items->Loots().empty());
  EXPECT_TRUE(potion->object()->destroyRequested());
  EXPECT_EQ(Only("holder:UpdateUI").size(), 2u);  // the unequip's and the use's
  (void)effect;
}

TEST_F(LootCarrierTest, ASpellHearsActionsOnlyWhileItsCasterCanPay) {
  // A minimal mana source. Its OnEvent returns false and does nothing, so it cannot influence
  // which events reach the spell.
  struct Caster : world::GameComponent, turn::ManaSource {
    int mana = 0;
    int Mana() const override { return mana; }
    int ManaMax() const override { return 10; }
    bool OnEvent(const std::string&, world::EventArgs*) override { return false; }
  };
  struct Case {
    // Without a value the caster gets no mana source at all, which is not the same as having zero
    // mana.
    std::optional<int> mana;
    std::string event;
    bool reached;
  };
  // The spell costs 3, so 2 is too little and 3 is just enough. SpellEffect gets through whatever
  // the mana, while AttackAction and ActionStart are held back when the caster cannot pay.
  const std::vector<Case> cases{{2, "AttackAction", false}, {3, "AttackAction", true}, {std::nullopt, "AttackAction", false},
                                {2, "SpellEffect", true},   {std::nullopt, "SpellEffect", true}, {2, "ActionStart", false}};
  for (const auto& c : cases) {
    world::InGameEntity* caster = CharacterAt("caster", 1, 1);
    if (c.mana) caster->object()->addComponent<Caster>()->mana = *c.mana;
    auto* spells = Give<loot::SpellCarrier>(caster);
    loot::Spell* spell = Make<loot::Spell>("base_Spell");
    spell->manaCost = 3;
    SpyOn(spell->object(), "spell");
    spells->PickUpLoot(spell);
    journal.clear();
    caster->FireEvent(c.event);
    EXPECT_EQ(Events("spell:").size(), c.reached ? 1u : 0u) << c.event << " " << c.mana.value_or(-1);
    // Frees square (1, 1) for the next case's caster.
    caster->object()->destroy();
    EndFrame();
  }
}

TEST_F(LootCarrierTest, TheDeathDropProposesOneLootWeightedByItsRarity) {
  const std::vector<std::pair<RarityLevel, int>> cases{{RarityLevel::BANAL, 50},       {RarityLevel::RARE, 20},
                                                       {RarityLevel::EXTRAORDINARY, 10}, {RarityLevel::FABLED, 5},
                                                       {RarityLevel::UNAVAILABLE, 0}};
  for (const auto& [rarity, weight] : cases) {
    world::InGameEntity* goblin = CharacterAt("goblin", 2, 2);
    auto* rings = Give<loot::RingCarrier>(goblin, 2);
    loot::Ring* ring = Make<loot::Ring>("base_Ring", rarity);
    rings->PickUpLoot(Make<loot::Ring>("base_Other"));
    rings->PickUpLoot(ring);
    auto proposals = std::make_shared<turn::WeightedActionList>();
    {
      testsupport::ScriptedRandom draws;
      // Index 1 of the two carried rings selects the second, which is the one whose rarity varies.
      draws.ints = {1};
      goblin->FireEvent("DropLootAction", world::EventArgs(proposals));
    }
    ASSERT_EQ(proposals->Count(), 1);
    EXPECT_EQ(proposals->actions[0].priority, weight);
    // The action reports success even for the built-in ring, which has weight 0 and leaves nothing
    // on the square.
    EXPECT_TRUE(proposals->actions[0].execute());
    const bool dropped = rarity != RarityLevel::UNAVAILABLE;
    EXPECT_EQ(At(2, 2)->Loot(), dropped ? ring->Entity() : nullptr);
    // Still listed until its holder is gone.
    EXPECT_TRUE(rings->Holds(ring));
    // The dropped ring is released when its holder is destroyed. A ring that was not dropped is
    // not read after this point.
    goblin->object()->destroy();
    EndFrame();
    if (dropped) {
      EXPECT_EQ(ring->Owner(), nullptr);
      // Clears the square, so that the next rarity is checked on an empty one.
      ring->Entity()->Destroy();
      EndFrame();
    }
  }
}

TEST_F(LootCarrierTest, ACarrierThatMayNotDropProposesNothing) {
  world::InGameEntity* goblin = CharacterAt("goblin", 2, 2);
  auto* rings = Give<loot::RingCarrier>(goblin);
  // The ring is carried and could be dropped, so the empty proposal list comes from this flag
  // alone.
  rings->canDropLoot = false;
  rings->PickUpLoot(Make<loot::Ring>("base_Ring"));
  auto proposals = std::make_shared<turn::WeightedActionList>();
  goblin->FireEvent("DropLootAction", world::EventArgs(proposals));
  EXPECT_EQ(proposals->Count(), 0);
}

TEST_F(LootCarrierTest, WornLootIsDrawnAgainstTheHoldersSprite) {
  world::InGameEntity* goblin = CharacterAt("goblin", 1, 1);
  auto* weapons = Give<loot::WeaponCarrier>(goblin);
  auto* amulets = Give<loot::AmuletCarrier>(goblin);
  auto* rings = Give<loot::RingCarrier>(goblin);
  // Read from the goblin's sprite, so the checks below hold whatever order the holder is drawn at.
  const int body = goblin->object()->getComponent<engine::SpriteRenderer>()->sortingOrder;
  loot::Weapon* sword = Make<loot::Weapon>("base_Sword");
  loot::Amulet* amulet = Make<loot::Amulet>("base_Amulet");
  // Set before the pick-up, because that is when the sprite gets its order.
  amulet->inHandAccessory = false;
  loot::Ring* ring = Make<loot::Ring>("base_Ring");
  weapons->PickUpLoot(sword);
  amulets->PickUpLoot(amulet);
  rings->PickUpLoot(ring);
  auto* swordSprite = sword->getComponent<engine::SpriteRenderer>();
  EXPECT_EQ(swordSprite->sortingLayerName, "Element");
  // The weapon is drawn one step behind the body, and an amulet that is not held in the hand one
  // step in front.
  EXPECT_EQ(swordSprite->sortingOrder, body - 1);
  EXPECT_EQ(amulet->getComponent<engine::SpriteRenderer>()->sortingOrder, body + 1);
  EXPECT_TRUE(sword->object()->activeSelf());
  // A worn ring is not shown, so its object is inactive, yet it is still parented to the holder.
  EXPECT_FALSE(ring->object()->activeSelf());
  EXPECT_EQ(ring->object()->parent(), goblin->object());
}

}  // namespace
}  // namespace loottest
