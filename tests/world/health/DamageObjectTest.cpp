/*
 * Tests how a damage object splits its type text, and the chain of events a blow runs through from
 * attacker to target. Witness components write each event to the journal as owner:event, and their
 * reactions can alter the amount on the way.
 */
#include "world/health/DamageObject.h"

#include "world/health/HealthFixture.h"

using namespace world;
using namespace healthtest;

namespace {

// Text with n commas gives n + 1 types, so a trailing comma adds an empty type and an empty text
// gives one empty type.
TEST(DamageObjectTypesTest, TypesAreSplitAtEveryCommaWithoutTrimming) {
  struct Case {
    std::string text;
    std::vector<std::string> types;
  };
  for (const auto& c : std::vector<Case>{{"Physical", {"Physical"}},
                                         {"Physical,Fire", {"Physical", "Fire"}},
                                         {"Physical, Fire", {"Physical", " Fire"}},
                                         {"Magical,", {"Magical", ""}},
                                         {"", {""}}}) {
    auto damage = DamageObject::Create(nullptr, 1, c.text);
    EXPECT_EQ(damage->Types(), c.types) << c.text;
  }
  auto damage = DamageObject::Create(nullptr, 1, "Physical, Fire");
  EXPECT_TRUE(damage->IsType("Physical"));
  // The stored type is " Fire" with its leading space, and the comparison is exact.
  EXPECT_FALSE(damage->IsType("Fire"));
  EXPECT_FALSE(damage->IsType("physical"));
}

using DamagePipelineTest = HealthTest;

TEST_F(DamagePipelineTest, BonusProtectionModifierAndEffectChangeTheBlowInOrderBeforeItLands) {
  Body attacker = MakeBody("attacker", 3);
  Body target = MakeBody("target", 10);
  // The reactions do not commute, so the amount reveals the order: 1 + 2 = 3, 3 - 1 = 2, 2 x 2 =
  // 4. Doubling before the protection would give 5.
  attacker.witness->reactions["ApplyDamageBonus"] = ChangeAmount([](int a) { return a + 2; });
  target.witness->reactions["ApplyProtection"] = ChangeAmount([](int a) { return a - 1; });
  target.witness->reactions["ApplyDamageModifier"] = ChangeAmount([](int a) { return a * 2; });
  int amountSeenByEffect = 0;
  attacker.witness->reactions["ApplyDamageEffect"] = [&](EventArgs* args) {
    amountSeenByEffect = args->get<DamageObject>(0)->Amount();
    EXPECT_EQ(args->get<DamageObject>(0)->Target(), target.entity);
    return true;  // answers are not looked at
  };

  Hit(attacker.entity, target.entity, 1);

  EXPECT_EQ(amountSeenByEffect, 4);  // (1 + 2 - 1) x 2
  // The target starts with 10 health and loses the final 4, not the 1 that was dealt at first.
  EXPECT_EQ(target.alive->Health(), 6);
  EXPECT_EQ(journal, (Journal{"attacker:ApplyDamageBonus", "target:ApplyProtection", "target:ApplyDamageModifier",
                              "attacker:ApplyDamageEffect", "target:TakeDamage", "target:HealthMaxValue",
                              "target:HealthPointsChange", "target:DamageTaken", "attacker:AfterDamage"}));
}

// Without a source the attacker's three steps, bonus, effect and AfterDamage, drop out and the
// target's keep their order. Without a target even the attacker's bonus is not asked for.
TEST_F(DamagePipelineTest, ABlowWithoutSourceReachesOnlyTheTargetAndNoTargetDoesNothing) {
  Body target = MakeBody("target", 3);
  Hit(nullptr, target.entity, 1);
  EXPECT_EQ(journal, (Journal{"target:ApplyProtection", "target:ApplyDamageModifier", "target:TakeDamage",
                              "target:HealthMaxValue", "target:HealthPointsChange", "target:DamageTaken"}));
  journal.clear();
  Body attacker = MakeBody("attacker", 3);
  Hit(attacker.entity, nullptr, 1);
  EXPECT_TRUE(journal.empty());
}

TEST_F(DamagePipelineTest, AnObjectWithoutHealthIgnoresTheBlow) {
  Body rock = MakeBody("rock", 3, /*withHealth=*/false);
  Hit(nullptr, rock.entity, 5);
  // The rock is still offered TakeDamage, but with no health component to act on it neither
  // HealthPointsChange nor DamageTaken follows.
  EXPECT_EQ(journal, (Journal{"rock:ApplyProtection", "rock:ApplyDamageModifier", "rock:TakeDamage"}));
}

}  // namespace
