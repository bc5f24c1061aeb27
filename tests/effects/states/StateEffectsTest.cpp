/*
 * Fires game events at an entity and checks the poison and rage states that the listening effects
 * leave on characters. Item puts an effect in the goblin's bag, so events fired at the goblin
 * reach it; Loot makes an object with no owner, whose events are fired at its own entity.
 * FireEvent answers true when a state was added, while a proposal to a computer character still
 * answers false. A used-up item is at first just marked for destruction and goes when the pending
 * destructions are run.
 */
#include "effects/combat/Poison.h"
#include "effects/combat/PoisonousFood.h"
#include "effects/combat/Rage.h"
#include "effects/states/StatesFixture.h"
#include "loot/Item.h"
#include "loot/Upgradable.h"
#include "engine/objects/ContentFolder.h"
#include "services/Lang.h"
#include "support/ScopedEnvironment.h"
#include "loot/LuckyCharm.h"
#include "loot/carriers/ItemCarrier.h"
#include "turn/ai/WeightedActionList.h"

using statestest::StatesTest;

namespace {

// A goblin and a wolf side by side; what the goblin carries poisons or enrages.
class StateEffectsTest : public StatesTest {
 protected:
  StateEffectsTest() {
    auto* grid = Board(3, 1);
    goblin = Computer(grid, 0, 0, {.id = "forest_Goblin", .health = 10});
    wolf = Computer(grid, 1, 0, {.id = "forest_Wolf", .health = 10});
  }

  // An item in the goblin's bag, with one effect listening to the events given.
  template <class E>
  E* Item(std::vector<std::string> listened) {
    // The carrier has to be there before PickUpItem is fired, since the goblin takes the item in
    // through that event. It is added once and shared by later items.
    if (!goblin->object()->getComponent<loot::ItemCarrier>()) goblin->object()->addComponent<loot::ItemCarrier>();
    auto* item = Loot<loot::Item>("forest_Toadstool");
    auto* effect = item->object()->addComponent<E>();
    effect->listenEvents = std::move(listened);
    goblin->FireEvent("PickUpItem", world::EventArgs(item));
    return effect;
  }
  // A loot of the kind lying on no square and owned by nobody yet.
  template <class Kind>
  Kind* Loot(const std::string& id) {
    auto* node = engine::Object::create(id);
    node->addComponent<world::InGameEntity>()->id = id;
    return node->addComponent<Kind>();
  }
  static int Count(world::InGameEntity* e, bool poison) {
    return poison ? e->object()->getComponents<effects::PoisonState>().size()
                  : e->object()->getComponents<effects::RageState>().size();
  }

  world::InGameEntity* goblin;
  world::InGameEntity* wolf;
};

TEST_F(StateEffectsTest, AProjectilePoisonsOnlyFromItsOwnSenderAndOnlyOnce) {
  auto* spit = Loot<loot::Item>("forest_VenomSpit");
  spit->object()->addComponent<effects::Poison>()->listenEvents = {"ProjectileDamage"};
  world::InGameEntity* sender = spit->object()->getComponent<world::InGameEntity>();
  // Goblin and wolf stay the same in each call; what varies is the id of the object said to have
  // sent the projectile.
  auto hit = [&](engine::Object* by) {
    return sender->FireEvent("ProjectileDamage", world::EventArgs(goblin, wolf, world::InstanceIdArg{by->instanceId()}));
  };
  EXPECT_FALSE(hit(goblin->object())) << "another object's projectile";
  EXPECT_EQ(Count(wolf, true), 0);
  EXPECT_TRUE(hit(spit->object()));
  EXPECT_FALSE(hit(spit->object())) << "poisoned already";
  EXPECT_EQ(Count(wolf, true), 1);
}

TEST_F(StateEffectsTest, PoisonousFoodPoisonsItsEaterOnceAndIsUsedUpOnlyThen) {
  auto* food = Item<effects::PoisonousFood>({"UseItem"});
  EXPECT_TRUE(goblin->FireEvent("UseItem"));
  EXPECT_EQ(Count(goblin, true), 1);
  EXPECT_TRUE(food->object()->destroyRequested());
  runtime.destroyPending();
  // The poison from the first meal is still on the goblin, so this second food has nothing to do
  // and must not be used up.
  auto* second = Item<effects::PoisonousFood>({"UseItem"});
  EXPECT_FALSE(goblin->FireEvent("UseItem"));
  EXPECT_EQ(Count(goblin, true), 1);
  EXPECT_FALSE(second->object()->destroyRequested());
}

TEST_F(StateEffectsTest, EachRageAddsAStateWithTheEffectsNumbers) {
  auto* rage = Item<effects::Rage>({"UseItem"});
  rage->numTurns = 1;
  rage->boost = 4;
  EXPECT_TRUE(goblin->FireEvent("UseItem"));
  // Clears the used first item so that the next UseItem meets just the new one, which keeps the
  // default 3 turns and boost of 2.
  runtime.destroyPending();
  Item<effects::Rage>({"UseItem"});
  EXPECT_TRUE(goblin->FireEvent("UseItem"));
  auto rages = goblin->object()->getComponents<effects::RageState>();
  ASSERT_EQ(rages.size(), 2u);
  EXPECT_EQ(rages[0]->NumTurns(), 1);
  EXPECT_EQ(rages[0]->Boost(), 4);
  EXPECT_EQ(rages[1]->NumTurns(), 3);
  EXPECT_EQ(rages[1]->Boost(), 2);
  const int before = HealthOf(wolf)->Health();
  Hit(goblin, wolf, 1);
  // 1 from the blow, 4 from the first rage and 2 from the second.
  EXPECT_EQ(before - HealthOf(wolf)->Health(), 7);
}

TEST_F(StateEffectsTest, ARageLyingOnTheBoardEnragesNobody) {
  auto* charm = Loot<loot::LuckyCharm>("forest_RageCharm");
  charm->object()->addComponent<effects::Rage>()->listenEvents = {"OnNewLevel"};
  EXPECT_FALSE(charm->object()->getComponent<world::InGameEntity>()->FireEvent("OnNewLevel"));
}

TEST_F(StateEffectsTest, AComputerCharacterThinksOfRageOneTimeInThree) {
  Item<effects::Rage>({"AttackAction", "BoringAction", "UseItem"});
  struct Case {
    const char* event;
    int draw;
    int priority;  // 0: no proposal
  };
  for (Case c : {Case{"AttackAction", 0, 25}, Case{"AttackAction", 1, 0}, Case{"BoringAction", 0, 50},
                 Case{"BoringAction", 2, 0}}) {
    auto list = std::make_shared<turn::WeightedActionList>();
    // Of the draws tried, 0 brings a proposal and 1 or 2 brings none. The event answers false
    // either way; the result is read from the list.
    draws.ints = {c.draw};
    const bool answered = std::string(c.event) == "AttackAction"
                              ? goblin->FireEvent(c.event, world::EventArgs(list, goblin, wolf))
                              : goblin->FireEvent(c.event, world::EventArgs(list, goblin));
    EXPECT_FALSE(answered) << c.event;
    ASSERT_EQ(list->Count(), c.priority ? 1 : 0) << c.event << " draw " << c.draw;
    if (c.priority) {
      EXPECT_EQ(list->actions[0].priority, c.priority);
    }
  }
  auto list = std::make_shared<turn::WeightedActionList>();
  draws.ints = {0, 0};  // the one chance in three, then the pick
  goblin->FireEvent("BoringAction", world::EventArgs(list, goblin));
  ASSERT_EQ(list->Count(), 1);
  // Executing the proposal is what has to enrage the goblin; firing BoringAction just put it in
  // the list.
  EXPECT_TRUE(list->PickOne()->execute());
  EXPECT_EQ(Count(goblin, false), 1);
}

TEST_F(StateEffectsTest, ARuneRaisesOnlyTheRageNumbersItsLevelNames) {
  testsupport::ScopedEnvironment english{testsupport::localeOnly({{"LANG", "en_GB.UTF-8"}})};
  // The content folder and the loaded texts are shared by the whole process, so earlier texts are
  // dropped here, and both are reset at the end to keep these texts out of later tests.
  engine::ContentFolder::set(std::string(UPWARD_TEST_FIXTURES) + "/states");
  services::Lang::Unload();
  auto* rage = Item<effects::Rage>({"UseItem"});
  auto* runes = rage->object()->addComponent<loot::Upgradable>();
  runes->infiniteUpgradableComponents = {"Rage"};
  runes->infiniteUpgradableParameters = {"Boost"};
  EXPECT_EQ(rage->EffectDescription(), "+2 for 3 turns");
  // The preview shows the boost after the next rune, 2 + 1, and leaves the turns plain because the
  // parameters name Boost alone.
  EXPECT_EQ(rage->RunicUpgradeDescription(), "+<color=#00e327>3</color> for 3 turns");
  runes->Upgrade(false);
  EXPECT_EQ(rage->boost, 3);
  EXPECT_EQ(rage->numTurns, 3);
  runes->infiniteUpgradableParameters = {"Probability"};
  EXPECT_FALSE(rage->OnEvent("RunicUpgrade", nullptr)) << "a level that names neither number";
  EXPECT_EQ(rage->boost, 3);
  engine::ContentFolder::set("");
  services::Lang::Unload();
}

}  // namespace
