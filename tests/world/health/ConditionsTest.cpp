/*
 * Tests the named conditions that decide whether an effect applies. A condition is fetched by name
 * and then judges a loot, either together with a damage object or on its own. The test components
 * below supply what the conditions ask for: a level, a bearer, a memory and a weapon mark.
 */
#include "world/board/BoardRoles.h"
#include "engine/base/Log.h"
#include "world/health/ConditionSubjects.h"
#include "world/health/DamageObjectCondition.h"
#include "world/health/HealthFixture.h"
#include "world/health/SimpleCondition.h"

using namespace world;
using namespace healthtest;

namespace {

// One component plays all three loot roles, so a test sets just the field its condition reads and
// leaves the others at their defaults.
struct RunicLoot : GameComponent, RunicLevelHolder, LootBearerSource, DamageSourceMemory {
  int level = 0;
  engine::Handle<InGameEntity> bearer;
  std::vector<const InGameEntity*> memorized;
  bool OnEvent(const std::string&, EventArgs*) override { return false; }
  int CurrentLevel() const override { return level; }
  InGameEntity* Bearer() const override { return bearer.get(); }
  bool IsMemorized(const InGameEntity* source) const override {
    return std::find(memorized.begin(), memorized.end(), source) != memorized.end();
  }
};
// Carries no data; its presence on the object is what makes the entity a weapon.
struct WeaponMark : GameComponent, WeaponRole {
  bool OnEvent(const std::string&, EventArgs*) override { return false; }
};

class ConditionsTest : public HealthTest {
 protected:
  Body Loot(int level) {
    Body loot = MakeBody("loot", 1, /*withHealth=*/false);
    loot.object->addComponent<RunicLoot>()->level = level;
    return loot;
  }
  static RunicLoot* Of(Body& body) { return body.object->getComponent<RunicLoot>(); }
};

// The bound is inclusive: with level 2, an attacker at 1 or 2 health passes and one at 3 fails.
// Damage without an attacker has no health to compare and fails as well.
TEST_F(ConditionsTest, TheRunicLevelMustReachTheAttackersHealth) {
  const auto* condition = DamageObjectCondition::Named("ActorHPLessOrEqualLevel");
  ASSERT_NE(condition, nullptr);
  Body loot = Loot(2);
  for (auto [health, valid] : std::vector<std::pair<int, bool>>{{1, true}, {2, true}, {3, false}}) {
    Body attacker = MakeBody("attacker", 5);
    attacker.alive->healthPoints = health;
    EXPECT_EQ(condition->IsValid(loot.entity, *DamageObject::Create(attacker.entity, 1, "Physical")), valid) << health;
  }
  EXPECT_FALSE(condition->IsValid(loot.entity, *DamageObject::Create(nullptr, 1, "Poison")));
}

TEST_F(ConditionsTest, OnlyABlowFromAWeaponWithATargetCounts) {
  const auto* condition = DamageObjectCondition::Named("IsWeapon");
  Body sword = MakeBody("sword", 1, false);
  sword.object->addComponent<WeaponMark>();
  Body spell = MakeBody("spell", 1, false);
  Body target = MakeBody("target", 3);
  auto blow = [&](InGameEntity* weapon, InGameEntity* hit) {
    auto damage = DamageObject::Create(nullptr, 1, "Physical", weapon);
    // Create takes no target, so it is filled in by hand here and in the tests below.
    damage->target = hit;
    return condition->IsValid(nullptr, *damage);
  };
  EXPECT_TRUE(blow(sword.entity, target.entity));
  EXPECT_FALSE(blow(sword.entity, nullptr));
  EXPECT_FALSE(blow(spell.entity, target.entity));
  EXPECT_FALSE(blow(nullptr, target.entity));
}

// The memory is searched for the target, not for the source; the source only has to exist. An
// attacker hitting itself therefore fails, as it was never memorized.
TEST_F(ConditionsTest, AMemorizedTargetCountsOnlyForABlowWithASource) {
  const auto* condition = DamageObjectCondition::Named("IsMemorizedDamageSource");
  Body loot = Loot(0);
  Body attacker = MakeBody("attacker", 3);
  Body target = MakeBody("target", 3);
  Of(loot)->memorized.push_back(target.entity);
  auto blow = [&](InGameEntity* source, InGameEntity* hit) {
    auto damage = DamageObject::Create(source, 1, "Physical");
    damage->target = hit;
    return condition->IsValid(loot.entity, *damage);
  };
  EXPECT_TRUE(blow(attacker.entity, target.entity));
  EXPECT_FALSE(blow(nullptr, target.entity));
  EXPECT_FALSE(blow(attacker.entity, attacker.entity));
  // An entity without any memory component gives false rather than an error.
  Body plain = MakeBody("plain", 1, false);
  auto damage = DamageObject::Create(attacker.entity, 1, "Physical");
  damage->target = target.entity;
  EXPECT_FALSE(condition->IsValid(plain.entity, *damage));
}

// The health compared is that of whoever carries the loot. At level 2 a bearer with 2 health
// passes and one with 3 does not; without a bearer the answer is false.
TEST_F(ConditionsTest, TheBearersHealthIsJudgedAndALyingLootFails) {
  const auto* condition = SimpleCondition::Named("SimpleActorHPLessOrEqualLevel");
  ASSERT_NE(condition, nullptr);
  Body loot = Loot(2);
  EXPECT_FALSE(condition->IsValid(loot.entity));  // lying on the board
  Body bearer = MakeBody("bearer", 5);
  Of(loot)->bearer = bearer.entity;
  bearer.alive->healthPoints = 2;
  EXPECT_TRUE(condition->IsValid(loot.entity));
  bearer.alive->healthPoints = 3;
  EXPECT_FALSE(condition->IsValid(loot.entity));
}

TEST_F(ConditionsTest, AnUnknownConditionIsALoggedContentError) {
  engine::LogCapture log;
  EXPECT_EQ(DamageObjectCondition::Named("IsSword"), nullptr);
  EXPECT_EQ(SimpleCondition::Named(""), nullptr);
  // One error for each failed lookup; an empty name counts as unknown too.
  EXPECT_EQ(log.count(engine::LogLevel::Error), 2);
}

}  // namespace
