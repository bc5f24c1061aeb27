/*
 * A thrown spear is sent at a goblin who reflects projectiles, and the flight is run until the
 * thrower is no longer animated. The healths then show who was struck.
 */
#include "effects/combat/ReflectProjectile.h"
#include "engine/base/Log.h"
#include "engine/time/Random.h"
#include "loot/weapons/FightFixture.h"
#include "loot/weapons/ThrowableWeapon.h"

namespace {

// A throw at a character whose charm reflects projectiles, with the real flight.
class ReflectionFightTest : public fighttest::FightTest {
 protected:
  // Must be declared before `scopedRandom`, which refers to it: members are built in this order
  // and destroyed in reverse.
  engine::Random seeded{77};
  engine::ScopedRandom scopedRandom{seeded};
  engine::LogCapture log;
  world::GridWorld* grid = Board(4, 5);
};

TEST_F(ReflectionFightTest, AReflectedThrowComesBackAndStrikesTheThrower) {
  auto* hero = Hero(grid, 1, 4);
  auto* goblin = Monster(grid, 1, 1);
  auto* mirror = goblin->object()->addComponent<effects::ReflectProjectile>();
  mirror->listenEvents = {"ProjectileProtection"};
  // At 100 the reflection is certain, so the outcome does not hang on the seed.
  mirror->probability = 100;
  loot::Weapon* spear = Arm(hero, 100, 1, "spear", "forest_Spear");
  spear->object()->addComponent<loot::ThrowableWeapon>();
  engine::Object* node = spear->object();
  ASSERT_TRUE(hero->FireEvent("ThrowWeaponforest_Spear",
                              world::EventArgs(grid->Square(1, 1), world::InstanceIdArg{node->instanceId()})));
  ASSERT_TRUE(driver.runUntil([&] { return !hero->IsAnimated(); }, 5, "the throw to come back"));
  runtime.destroyPending();
  EXPECT_EQ(Health(goblin), 3);
  EXPECT_EQ(Health(hero), 2) << "struck by his own weapon";
  // The spear comes to rest on the thrower's own square, not on the goblin's.
  EXPECT_EQ(grid->Square(1, 4)->Loot(), node->getComponent<world::InGameEntity>());
  EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
}

}  // namespace
