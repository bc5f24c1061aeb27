/*
 * Uses items and fires events on a goblin to check how effects change health, maximum health and
 * action points. A table covers the plain uses: each case sets the goblin's numbers, builds its
 * item, fires UseItem and compares numbers, answer and wear. Separate tests cover the source of a
 * curse's damage, loot nobody carries, chances decided by scripted draws, and events that hold
 * good for one object id.
 */
#include <functional>

#include "effects/vital/IncreaseHealthMax.h"
#include "effects/vital/IncreaseHealthMaxAndRestoreHealth.h"
#include "effects/vital/LoseActionPoints.h"
#include "effects/vital/LoseHealthPoints.h"
#include "effects/vital/RemoveActionPoints.h"
#include "effects/vital/RestoreActionPoints.h"
#include "effects/vital/RestoreHealth.h"
#include "effects/vital/RestoreHealthPoints.h"
#include "effects/vital/VitalFixture.h"

using vitaltest::VitalTest;

namespace {

// The goblin before and after one use of an item.
struct Vitals {
  int health, max, points;
};
// The answer and the wear are kept apart because an effect may act and keep its item, as the
// curses do. The item comes from a function so that it is built inside the running test, once the
// goblin has its starting numbers.
struct UseCase {
  const char* name;
  Vitals before;
  std::function<engine::Component*(VitalTest&)> make;
  bool answered;
  Vitals after;
  bool usedUp;
};

class VitalEffectsTest : public VitalTest {
 protected:
  template <class E>
  static std::function<engine::Component*(VitalTest&)> Effect(std::function<void(E&)> set) {
    // The setter is captured by value, as the returned function outlives this call. The cast holds
    // because the table's loop passes the running test, which derives from this class.
    return [set](VitalTest& test) -> engine::Component* {
      auto* effect = static_cast<VitalEffectsTest&>(test).Item<E>({"UseItem"});
      set(*effect);
      return effect;
    };
  }
};

TEST_F(VitalEffectsTest, EachEffectChangesTheBearerWithinItsBoundsAndIsUsedUpOnlyWhenItActed) {
  using namespace effects;
  // 10% of 3 is 0.3, raised to 1, so health goes from 1 to 2; 50% of 10 on top of 9 would be 14
  // and stops at 10. The combined effect raises the maximum before it heals: 10 of 10 becomes 10
  // of 12, and a heal of 5 ends at 12. Restored action points stop at 5, but losses may go below
  // zero: 0 - 2 = -2. A curse of -1 changes no health and still answers yes. Empty setters test
  // the default numbers.
  const std::vector<UseCase> cases{
      {"20% of 10", {3, 10, 2}, Effect<RestoreHealth>([](auto&) {}), true, {5, 10, 2}, true},
      {"10% of 3 is at least 1", {1, 3, 2}, Effect<RestoreHealth>([](auto& e) { e.value = 10; }), true, {2, 3, 2}, true},
      {"a share never above the maximum", {9, 10, 2}, Effect<RestoreHealth>([](auto& e) { e.value = 50; }), true,
       {10, 10, 2}, true},
      {"a potion at full health stays", {10, 10, 2}, Effect<RestoreHealth>([](auto&) {}), false, {10, 10, 2}, false},
      {"points", {4, 10, 2}, Effect<RestoreHealthPoints>([](auto& e) { e.value = 3; }), true, {7, 10, 2}, true},
      {"points up to the maximum", {8, 10, 2}, Effect<RestoreHealthPoints>([](auto& e) { e.value = 5; }), true,
       {10, 10, 2}, true},
      {"points at full health", {10, 10, 2}, Effect<RestoreHealthPoints>([](auto&) {}), false, {10, 10, 2}, false},
      {"a higher maximum, the same health", {10, 10, 2}, Effect<IncreaseHealthMax>([](auto&) {}), true, {10, 12, 2},
       true},
      {"a higher maximum and a heal", {5, 10, 2}, Effect<IncreaseHealthMaxAndRestoreHealth>([](auto&) {}), true,
       {6, 11, 2}, true},
      {"the heal fills the new point", {10, 10, 2},
       Effect<IncreaseHealthMaxAndRestoreHealth>([](auto& e) { e.healthMaxValue = 2; e.restoreHealthValue = 5; }),
       true, {12, 12, 2}, true},
      {"action points", {10, 10, 1}, Effect<RestoreActionPoints>([](auto&) {}), true, {10, 10, 4}, true},
      {"action points never above 5", {10, 10, 4}, Effect<RestoreActionPoints>([](auto&) {}), true, {10, 10, 5}, true},
      {"a lost point", {10, 10, 2}, Effect<LoseActionPoints>([](auto&) {}), true, {10, 10, 1}, false},
      {"points lost below none", {10, 10, 0}, Effect<LoseActionPoints>([](auto& e) { e.actionPoints = 2; }), true,
       {10, 10, -2}, false},
      {"a curse", {10, 10, 2}, Effect<LoseHealthPoints>([](auto& e) { e.loseHP = 3; }), true, {7, 10, 2}, false},
      {"a curse worn down by runes", {10, 10, 2}, Effect<LoseHealthPoints>([](auto& e) { e.loseHP = -1; }), true,
       {10, 10, 2}, false},
  };
  for (const UseCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetHealth(goblin, c.before.health, c.before.max);
    SetPoints(goblin, c.before.points);
    engine::Component* effect = c.make(*this);
    EXPECT_EQ(goblin->FireEvent("UseItem"), c.answered);
    EXPECT_EQ(HealthOf(goblin)->Health(), c.after.health);
    EXPECT_EQ(HealthOf(goblin)->HealthMax(), c.after.max);
    EXPECT_EQ(CharacterOf(goblin)->ActionPoints(), c.after.points);
    EXPECT_EQ(UsedUp(effect), c.usedUp);
    // The next case starts with an empty bag.
    goblin->FireEvent("LoseLoot", world::EventArgs(loot::LootOf(effect->object())));
    // An effect that was not used up is still in the bag, so LoseLoot takes it out before it is
    // destroyed; otherwise it could answer UseItem in the next case.
    effect->object()->destroy();
    runtime.destroyPending();
  }
}

TEST_F(VitalEffectsTest, ACurseHurtsItsBearerWithSacrificeFromTheLootItself) {
  auto* curse = Item<effects::LoseHealthPoints>({"OnNewLevel"});
  world::InGameEntity* loot = curse->object()->getComponent<world::InGameEntity>();
  std::shared_ptr<world::DamageObject> blow;
  ScriptOf(goblin)->on["DamageTaken"] = [&](world::EventArgs* args) {
    // Keeps shared ownership of the damage, so it can be read after the event is over.
    blow = args->get<world::DamageObject>(0)->shared_from_this();
    return false;
  };
  EXPECT_TRUE(goblin->FireEvent("OnNewLevel"));
  ASSERT_TRUE(blow);
  EXPECT_EQ(blow->Types(), std::vector<std::string>{"Sacrifice"});
  EXPECT_EQ(blow->Source(), loot);
  EXPECT_EQ(blow->Weapon(), loot);
  EXPECT_EQ(blow->Amount(), 1);
}

TEST_F(VitalEffectsTest, EffectsLyingOnTheBoardActOnNobody) {
  auto* curse = Loose<loot::Item>("forest_Curse")->object()->addComponent<effects::LoseHealthPoints>();
  curse->listenEvents = {"OnNewLevel"};
  // Called on the effect directly, since with no carrier there is no one to fire the event at. It
  // has to refuse without arguments, which are null here.
  EXPECT_FALSE(curse->OnEvent("OnNewLevel", nullptr));
  auto* lost = Loose<loot::Item>("forest_Slow")->object()->addComponent<effects::LoseActionPoints>();
  lost->listenEvents = {"OnNewLevel"};
  EXPECT_FALSE(lost->OnEvent("OnNewLevel", nullptr));
  // Action points go to the object itself when it is no loot, and only if it takes turns.
  auto* stone = Loose<loot::Item>("forest_Stone")->object()->addComponent<effects::RestoreActionPoints>();
  stone->listenEvents = {"UseItem"};
  EXPECT_FALSE(stone->OnEvent("UseItem", nullptr));
}

TEST_F(VitalEffectsTest, ABlowTakesActionPointsOnItsChanceAndTheWeaponIsUsedUpOnlyThen) {
  auto* sap = Item<effects::RemoveActionPoints>({"AttackEffect"});
  sap->probability = 30;
  SetPoints(wolf, 2);
  // A draw has to be below the probability: 30 against 30 fails, 29 succeeds.
  draws.ints = {30, 29};
  EXPECT_FALSE(goblin->FireEvent("AttackEffect", world::EventArgs(goblin, wolf)));
  EXPECT_EQ(CharacterOf(wolf)->ActionPoints(), 2);
  EXPECT_FALSE(UsedUp(sap));
  EXPECT_TRUE(goblin->FireEvent("AttackEffect", world::EventArgs(goblin, wolf)));
  EXPECT_EQ(CharacterOf(wolf)->ActionPoints(), 1);
  EXPECT_TRUE(UsedUp(sap));
}

TEST_F(VitalEffectsTest, ActionPointsFromItsOwnProjectileOrSelectionOnly) {
  auto* charge = Item<effects::RestoreActionPoints>({"ProjectileDamage", "SquareSelectionDone"});
  charge->actionPoints = 1;
  SetPoints(goblin, 1);
  const world::InstanceIdArg other{wolf->object()->instanceId()};
  // The id is that of the item's object, not of the goblin who carries it.
  const world::InstanceIdArg own{charge->object()->instanceId()};
  EXPECT_FALSE(goblin->FireEvent("ProjectileDamage", world::EventArgs(goblin, wolf, other)));
  EXPECT_FALSE(goblin->FireEvent("SquareSelectionDone", world::EventArgs(wolf->CurrentSquare(), other)));
  EXPECT_EQ(CharacterOf(goblin)->ActionPoints(), 1);
  EXPECT_TRUE(goblin->FireEvent("SquareSelectionDone", world::EventArgs(wolf->CurrentSquare(), own)));
  EXPECT_FALSE(UsedUp(charge)) << "an aimed action pays for itself elsewhere";
  EXPECT_TRUE(goblin->FireEvent("ProjectileDamage", world::EventArgs(goblin, wolf, own)));
  EXPECT_TRUE(UsedUp(charge));
  // 1 at the start, plus 1 from the selection and 1 from the projectile; the two foreign ids added
  // nothing.
  EXPECT_EQ(CharacterOf(goblin)->ActionPoints(), 3);
}

TEST_F(VitalEffectsTest, ActionPointsAfterAMoveOnTheirChance) {
  auto* boots = Item<effects::RestoreActionPoints>({"AfterMoveFinish"});
  boots->actionPoints = 1;
  boots->probability = 40;
  SetPoints(goblin, 1);
  // The same edge as for blows: 40 misses a chance of 40 and 39 makes it, so one point joins the 1
  // the goblin had.
  draws.ints = {40, 39};
  EXPECT_FALSE(goblin->FireEvent("AfterMoveFinish"));
  EXPECT_TRUE(goblin->FireEvent("AfterMoveFinish"));
  EXPECT_EQ(CharacterOf(goblin)->ActionPoints(), 2);
}

}  // namespace
