/*
 * Checks effects that answer a blow or a projectile: lowering damage, reflecting, pushing and
 * disarming. A test builds the effect from a template, queues the random draws in the order the
 * effect takes them, calls its handler directly and then checks the answer together with the blow,
 * the board or the carrier. The ScriptedRandom is not passed to the effect, so it must exist
 * before the handler runs. A push takes several frames, so squares are read only after Settle.
 */
#include <string>
#include <vector>

#include "effects/CombatFixture.h"
#include "effects/combat/Bump.h"
#include "effects/combat/Disarm.h"
#include "effects/combat/RandomProtection.h"
#include "effects/combat/ReflectProjectile.h"
#include "loot/Upgradable.h"
#include "loot/Weapon.h"
#include "loot/carriers/DefaultLootCarrier.h"
#include "support/ScriptedRandom.h"
#include "world/health/DamageObject.h"

namespace effecttest {
namespace {

// Answers "ThrowBack" as told, keeping what it was sent.
struct Sender : world::GameComponent {
  // Stays false until a test sets it, so at first the sender refuses to throw the projectile back.
  bool answer = false;
  int asked = 0;
  bool OnEvent(const std::string& id, world::EventArgs*) override {
    if (id != "ThrowBack") return false;
    ++asked;
    return answer;
  }
};

class DefenceEffectsTest : public CombatTest {
 protected:
  // The target is set after creation because Create takes only the source, amount, type and
  // weapon. Without a source the blow has no attacker, and the weapon is what Bump compares with
  // its own entity.
  std::shared_ptr<world::DamageObject> Blow(world::InGameEntity* source, world::InGameEntity* target, int amount,
                                            const std::string& type, world::InGameEntity* weapon = nullptr) {
    auto blow = world::DamageObject::Create(source, amount, type, weapon);
    blow->target = target;
    return blow;
  }
  effects::RandomProtection* Shield(int min, int max, int probability = 100) {
    return Made<effects::RandomProtection>(
        "shield", R"({"type": "RandomProtection", "listenEvents": ["ApplyProtection"], "types": ["Magical"],
                      "probability": )" + std::to_string(probability) + R"(, "defenseMin": )" + std::to_string(min) +
                      R"(, "defenseMax": )" + std::to_string(max) + "}");
  }
  // Runs frames until no character on the board is animated any more. If the wait runs out, the
  // assertion fails the test but returns only from here, so the caller's next lines still run.
  void Settle() {
    ASSERT_TRUE(driver.runUntil([&] {
      for (auto* square : grid->Squares())
        if (auto* c = square->Character(); c && c->IsAnimated()) return false;
      return true;
    }, 10, "the moves to end"));
  }
};

TEST_F(DefenceEffectsTest, AProtectionLowersOnlyTheDamageTypesItNames) {
  world::InGameEntity* hero = Fighter("hero", 1, 1);
  effects::RandomProtection* shield = Shield(2, 3);
  testsupport::ScriptedRandom random;
  auto physical = Blow(nullptr, hero, 5, "Physical");
  // A draw of 0 passes a chance of 100, so the refusal can only come from the damage type.
  random.ints = {0};
  EXPECT_FALSE(shield->ApplyProtection(physical.get()));
  EXPECT_EQ(physical->Amount(), 5);
  for (int lowered : {2, 3}) {
    auto magical = Blow(nullptr, hero, 5, "Fire,Magical");
    // Two draws: 99 passes the chance of 100, then the second is the amount blocked. One matching
    // type in "Fire,Magical" is enough for the protection to apply.
    random.ints = {99, lowered};
    EXPECT_TRUE(shield->ApplyProtection(magical.get()));
    // The bound is one past defenseMax, so 3 itself can be drawn. Of 5 damage, 3 is left after
    // blocking 2 and 2 after blocking 3.
    EXPECT_EQ(random.lastIntBound, 4);
    EXPECT_EQ(magical->Amount(), 5 - lowered);
  }
  auto small = Blow(nullptr, hero, 1, "Magical");
  random.ints = {0, 3};
  shield->ApplyProtection(small.get());
  EXPECT_EQ(small->Amount(), 0);  // lowered to nothing, never below
}

TEST_F(DefenceEffectsTest, AProtectionFailsOnADrawAtItsProbability) {
  world::InGameEntity* hero = Fighter("hero", 1, 1);
  effects::RandomProtection* shield = Shield(1, 1, 40);
  auto magical = Blow(nullptr, hero, 5, "Magical");
  testsupport::ScriptedRandom random;
  // A draw must be below the probability: 39 would succeed at 40%, 40 does not.
  random.ints = {40};
  EXPECT_FALSE(shield->ApplyProtection(magical.get()));
  EXPECT_EQ(magical->Amount(), 5);
}

TEST_F(DefenceEffectsTest, AProtectionDescribesItsBoundsAndTypes) {
  effects::RandomProtection* shield = Shield(2, 3, 40);
  // The description lists the types in lower case, joined by commas without blanks. Once both
  // bounds are 3, the range shrinks to a single number.
  shield->types = {"Physical", "Fire"};
  EXPECT_EQ(shield->EffectDescription(), "40% to block 2-3 physical,fire.");
  shield->defenseMin = 3;
  EXPECT_EQ(shield->EffectDescription(), "40% to block 3 physical,fire.");
}

TEST_F(DefenceEffectsTest, AProtectionsRuneRaisesWhatItsLevelNamesAndCapsTheChance) {
  effects::RandomProtection* shield = Shield(2, 2, 98);
  auto* upgradable = shield->object()->addComponent<loot::Upgradable>();
  upgradable->infiniteUpgradableComponents = {"RandomProtection"};
  upgradable->infiniteUpgradableParameters = {"Probability"};
  // The preview computes the raised chance without storing it. From 98 it stops at 100, and once
  // the chance is 100 the rune changes nothing, so the number loses its colour.
  EXPECT_EQ(shield->RunicUpgradeDescription(), "<color=#00e327>100</color>% to block 2 magical.");
  upgradable->Upgrade(false);
  EXPECT_EQ(shield->probability, 100);
  EXPECT_EQ(shield->RunicUpgradeDescription(), "100% to block 2 magical.");
  upgradable->infiniteUpgradableParameters = {"Defense"};
  EXPECT_EQ(shield->RunicUpgradeDescription(), "100% to block <color=#00e327>3</color> magical.");
  upgradable->Upgrade(false);
  // A Defense rune raises both bounds together, here from 2 to 3, so the range keeps its width.
  EXPECT_EQ(std::vector<int>({shield->defenseMin, shield->defenseMax}), std::vector<int>({3, 3}));
  // This name matches neither the chance nor the bounds, so the rune finds nothing to raise and
  // the event goes unanswered.
  upgradable->infiniteUpgradableParameters = {"Accuracy"};
  world::EventArgs none;
  EXPECT_FALSE(shield->OnEvent("RunicUpgrade", &none));
}

TEST_F(DefenceEffectsTest, AReflectionHoldsOnlyWhenTheSenderThrowsTheProjectileBack) {
  world::InGameEntity* archer = Fighter("archer", 0, 0);
  auto* sender = archer->object()->addComponent<Sender>();
  world::InGameEntity* hero = Fighter("hero", 0, 3);
  auto* mirror = Made<effects::ReflectProjectile>(
      "mirror", R"({"type": "ReflectProjectile", "listenEvents": ["ProjectileProtection"], "probability": 50})",
      hero->object());
  engine::Object* arrow = engine::Object::create("arrow");
  world::EventArgs args(archer, arrow, world::InstanceIdArg{7});
  testsupport::ScriptedRandom random;
  // 50 is not below 50, so the reflection fails before the sender is asked. With 49 the chance
  // holds, and the result is then the sender's own answer.
  random.ints = {50};
  EXPECT_FALSE(mirror->OnEvent("ProjectileProtection", &args));
  EXPECT_EQ(sender->asked, 0);
  random.ints = {49};
  EXPECT_FALSE(mirror->OnEvent("ProjectileProtection", &args));  // nobody threw it back: the blow lands
  EXPECT_EQ(sender->asked, 1);
  sender->answer = true;
  random.ints = {0};
  EXPECT_TRUE(mirror->OnEvent("ProjectileProtection", &args));
  // The cast gives the null an entity type, so the list keeps its three arguments. A missing
  // attacker is logged as a content error and the projectile is not reflected.
  world::EventArgs noAttacker(static_cast<world::InGameEntity*>(nullptr), arrow, world::InstanceIdArg{7});
  EXPECT_FALSE(mirror->OnEvent("ProjectileProtection", &noAttacker));
  EXPECT_TRUE(ContentError("without an attacker"));
}

TEST_F(DefenceEffectsTest, AReflectionNeverBecomesCertainByRunes) {
  auto* mirror = Made<effects::ReflectProjectile>("mirror", R"({"type": "ReflectProjectile", "probability": 90})");
  // The cap here is 99, not the 100 a protection can reach. A second preview at 99 therefore shows
  // the number without colour.
  EXPECT_EQ(mirror->RunicUpgradeDescription(), "<color=#00e327>99</color>% to reflect.");
  mirror->RunicUpgrade();
  EXPECT_EQ(mirror->probability, 99);
  EXPECT_EQ(mirror->RunicUpgradeDescription(), "99% to reflect.");
}

class BumpTest : public DefenceEffectsTest {
 protected:
  world::InGameEntity* club = nullptr;
  effects::Bump* bump = nullptr;
  BumpTest() {
    // The club is never placed on the board. It serves only as the weapon a blow must name for
    // this effect to push.
    bump = Made<effects::Bump>("club", R"({"type": "Bump", "listenEvents": ["ApplyDamageEffect"]})");
    club = EntityOf(bump);
  }
  bool Hit(world::InGameEntity* attacker, world::InGameEntity* target, int amount) {
    auto blow = Blow(attacker, target, amount, "Physical", club);
    testsupport::ScriptedRandom random;
    // The draw of 0 lets the push pass its chance. A blow refused earlier may leave it unused, so
    // it is cleared before the script goes out of scope.
    random.ints = {0};
    bool pushed = bump->ApplyDamageEffect(blow.get());
    if (!pushed) random.ints.clear();
    return pushed;
  }
  std::pair<int, int> Place(world::InGameEntity* e) {
    return {e->CurrentSquare()->ColumnIndex(), e->CurrentSquare()->RowIndex()};
  }
};

TEST_F(BumpTest, ABlowFromBelowPushesTheTargetUpToTheTopRow) {
  world::InGameEntity* hero = Fighter("hero", 2, 4);
  // Row 0 is the top. The hero in row 4 strikes the wolf in row 3, so the wolf slides through rows
  // 2 and 1 and stops at the board's edge in row 0.
  world::InGameEntity* wolf = Fighter("wolf", 2, 3);
  EXPECT_TRUE(Hit(hero, wolf, 1));
  Settle();
  EXPECT_EQ(Place(wolf), std::make_pair(2, 0));
}

TEST_F(BumpTest, APushStopsBeforeAnObstacleAndAWallRightBehindHoldsTheTarget) {
  world::InGameEntity* hero = Fighter("hero", 0, 2);
  world::InGameEntity* wolf = Fighter("wolf", 1, 2);
  // The wolf is pushed right from column 1, and the rock in column 4 stops it in column 3.
  Wall(4, 2);
  EXPECT_TRUE(Hit(hero, wolf, 1));
  Settle();
  EXPECT_EQ(Place(wolf), std::make_pair(3, 2));
  world::InGameEntity* bear = Fighter("bear", 3, 1);
  // The rock stands directly behind the bear, so it has no square to move to, yet the handler
  // still answers true.
  Wall(4, 1);
  world::InGameEntity* hunter = Fighter("hunter", 2, 1);
  EXPECT_TRUE(Hit(hunter, bear, 1));
  Settle();
  EXPECT_EQ(Place(bear), std::make_pair(3, 1));
}

TEST_F(BumpTest, ALethalBlowOrAnotherWeaponsBlowPushesNobody) {
  world::InGameEntity* hero = Fighter("hero", 2, 4);
  world::InGameEntity* wolf = Fighter("wolf", 2, 3, 3);
  // The wolf has 3 health, so a blow of 3 would kill it and no push follows.
  EXPECT_FALSE(Hit(hero, wolf, 3));
  // The hero stands in as the weapon, and any entity other than the club will do.
  auto otherWeapon = Blow(hero, wolf, 1, "Physical", hero);
  EXPECT_FALSE(bump->ApplyDamageEffect(otherWeapon.get()));
  auto noSource = Blow(nullptr, wolf, 1, "Physical", club);
  EXPECT_FALSE(bump->ApplyDamageEffect(noSource.get()));
  // Gives a push started by mistake the time to show up in the wolf's square.
  Settle();
  EXPECT_EQ(Place(wolf), std::make_pair(2, 3));
}

class DisarmTest : public DefenceEffectsTest {
 protected:
  effects::Disarm* guard = nullptr;
  world::InGameEntity* hero = nullptr;
  DisarmTest() {
    hero = Fighter("hero", 2, 2);
    // The guard is not attached to the hero. The tests call its handler directly, and the hero
    // takes part only as the blow's target.
    guard = Made<effects::Disarm>("guard", R"({"type": "Disarm", "listenEvents": ["TakeDamage"], "probability": 100})");
  }
  // A goblin holding a dagger.
  std::pair<world::InGameEntity*, loot::WeaponCarrier*> ArmedGoblin(int col, int row) {
    world::InGameEntity* goblin = Fighter("goblin", col, row);
    auto* carrier = goblin->object()->addComponent<loot::WeaponCarrier>();
    // Set before the pick-up so that the carrier has room for the dagger.
    carrier->lootsNumberMax = 1;
    carrier->PickUpLoot(Thing("dagger")->object()->addComponent<loot::Weapon>());
    return {goblin, carrier};
  }
};

TEST_F(DisarmTest, AnAdjacentAttackerThrowsAwayItsWeapon) {
  // The goblin stands one row above the hero at column 2, row 2, so it is adjacent.
  auto [goblin, carrier] = ArmedGoblin(2, 1);
  auto blow = Blow(goblin, hero, 1, "Physical");
  testsupport::ScriptedRandom random;
  random.ints = {99};
  EXPECT_TRUE(guard->TakeDamage(blow.get()));
  EXPECT_TRUE(carrier->Loots().empty());
}

TEST_F(DisarmTest, ARangedAttackerAnUnarmedOneOrABlowWithoutSourceIsNotDisarmed) {
  // Two rows away, the archer is out of reach and keeps its weapon.
  auto [archer, quiver] = ArmedGoblin(2, 0);
  auto fromAfar = Blow(archer, hero, 1, "Physical");
  EXPECT_FALSE(guard->TakeDamage(fromAfar.get()));
  EXPECT_EQ(quiver->Loots().size(), 1u);
  auto poison = Blow(nullptr, hero, 1, "Poison");
  EXPECT_FALSE(guard->TakeDamage(poison.get()));
  // Adjacent, but without a WeaponCarrier there is nothing to throw away, even on a draw of 0.
  world::InGameEntity* brawler = Fighter("brawler", 1, 2);
  auto punch = Blow(brawler, hero, 1, "Physical");
  testsupport::ScriptedRandom random;
  random.ints = {0};
  EXPECT_FALSE(guard->TakeDamage(punch.get()));
}

TEST_F(DisarmTest, RunesRaiseTheChanceByTheBonus) {
  guard->probability = 5;
  // The bonus is 3, so 5 becomes 8. The preview shows it in colour, and the rune then stores it.
  EXPECT_EQ(guard->RunicUpgradeDescription(), "<color=#00e327>8</color>% to disarm.");
  guard->RunicUpgrade();
  EXPECT_EQ(guard->EffectDescription(), "8% to disarm.");
}

}  // namespace
}  // namespace effecttest
