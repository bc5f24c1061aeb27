/*
 * Puts a resurrecting charm on a hero and strikes him to check that a deadly blow is undone once,
 * at the cost of the charm. Results are read from his health, from the journal of events and from
 * the loots he still carries.
 */
#include <algorithm>

#include "effects/vital/Resurrect.h"
#include "effects/vital/VitalFixture.h"

using vitaltest::VitalTest;

namespace {

class ResurrectTest : public VitalTest {
 protected:
  ResurrectTest() {
    hero = HeroAt(controller.mainGrid, 2, 0, 3, 5);
    charm = Charm<effects::Resurrect>({"BeforeDeath"}, hero);
    charm->restoreHealth = 2;
  }
  // Reads the journal because health alone does not tell whether a death was announced on the way.
  bool Died() const { return std::find(journal.begin(), journal.end(), "base_Hero:Death") != journal.end(); }
  bool Wears(effects::Resurrect* c) const {
    auto loots = hero->object()->getComponent<loot::LuckyCharmCarrier>()->Loots();
    return std::find(loots.begin(), loots.end(), loot::LootOf(c->object())) != loots.end();
  }

  world::InGameEntity* hero;
  effects::Resurrect* charm;
};

TEST_F(ResurrectTest, TheCharmBringsItsBearerBackFromDeathOnceAndIsGone) {
  Hit(wolf, hero, 9);
  EXPECT_EQ(HealthOf(hero)->Health(), 2);
  EXPECT_FALSE(Died());
  EXPECT_FALSE(Wears(charm));
  EXPECT_TRUE(UsedUp(charm));
  runtime.destroyPending();
  draws.ints = {0};  // the hero's death draws for the revive offer
  Hit(wolf, hero, 9);
  EXPECT_EQ(HealthOf(hero)->Health(), 0);
  EXPECT_TRUE(Died());
}

TEST_F(ResurrectTest, ASecondDeathBeforeTheCharmIsGoneIsNotSaved) {
  Hit(wolf, hero, 9);
  draws.ints = {0};  // the hero's death draws for the revive offer
  // Pending destructions have not been run, so the spent charm still exists but must not save him
  // again.
  Hit(wolf, hero, 9);
  EXPECT_TRUE(Died());
}

TEST_F(ResurrectTest, ABlowThatLeavesTheBearerAliveKeepsTheCharm) {
  // The hero starts with 5 health, so 4 is the hardest blow that does not call for the charm.
  Hit(wolf, hero, 4);
  EXPECT_EQ(HealthOf(hero)->Health(), 1);
  EXPECT_TRUE(Wears(charm));
  EXPECT_FALSE(UsedUp(charm));
}

TEST_F(ResurrectTest, EachRuneSavesWithMoreHealth) {
  Runes(charm, "Resurrect", {});
  EXPECT_EQ(charm->EffectDescription(), "saved at 2");
  EXPECT_EQ(charm->RunicUpgradeDescription(), "saved at <color=#00e327>4</color>");
  charm->object()->getComponent<loot::Upgradable>()->Upgrade(false);
  Hit(wolf, hero, 9);
  EXPECT_EQ(HealthOf(hero)->Health(), 4);
}

}  // namespace
