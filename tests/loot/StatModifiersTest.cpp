/*
 * Checks the modifiers that loots carry by sending them events directly, without a full turn or
 * fight. Value modifiers change a shared number in place, damage modifiers change a shared damage
 * object, and the tests read the result back after the event. The answer of OnEvent is checked as
 * well, as it tells whether a damage modifier applied. Modifiers that depend on a wearer find him
 * through the owner of their loot, so that owner must be set first.
 */
#include <functional>
#include <memory>
#include <string>

#include "loot/Amulet.h"
#include "loot/Ring.h"
#include "loot/Weapon.h"
#include "loot/modifiers/ActionPointsPerTurnIncreaser.h"
#include "loot/modifiers/ActiveNearElements.h"
#include "loot/modifiers/AttackBonus.h"
#include "loot/modifiers/AttackBonusAgainstBoss.h"
#include "loot/modifiers/AttackBonusWhenInjured.h"
#include "loot/modifiers/DamageMultiplier.h"
#include "loot/modifiers/HealthMaxIncreaser.h"
#include "loot/modifiers/IgnoreSurface.h"
#include "loot/modifiers/LootsMaxDecreaser.h"
#include "loot/modifiers/LootsMaxIncreaser.h"
#include "loot/modifiers/MagicalAttackBonus.h"
#include "loot/modifiers/ManaMaxIncreaser.h"
#include "loot/modifiers/MeleeDamageMalus.h"
#include "loot/modifiers/PowerOfTrees.h"
#include "loot/modifiers/RangedAttackBonus.h"
#include "loot/modifiers/SpellCostModifier.h"
#include "loot/modifiers/WeaponAccuracyDecreaser.h"
#include "loot/modifiers/WeaponAccuracyIncreaser.h"
#include "world/health/DamageObject.h"
#include "world/health/IsAlive.h"
#include "turn/characters/Boss.h"

#include "LootFixture.h"

namespace {

// A character for the board: it takes the character slot of its square.
struct Walker : world::GameComponent, world::CharacterRole {
  bool OnEvent(const std::string&, world::EventArgs*) override { return false; }
};

class StatModifiersTest : public loottest::LootTest {
 protected:
  template <class Modifier>
  Modifier* OnRing() {
    // The ring has no owner yet. Tests whose modifier needs a wearer set one through
    // LootOf(modifier->object()).
    return Make<loot::Ring>("base_Ring")->object()->template addComponent<Modifier>();
  }
  world::InGameEntity* WalkerAt(const std::string& id, int col, int row) {
    auto* entity = Character(id);
    // Added before the entity is placed, because the role decides which slot of the square it
    // takes.
    entity->object()->addComponent<Walker>();
    EXPECT_TRUE(grid->PlaceInGameEntity(At(col, row), entity));
    return entity;
  }
  // The same call as for characters elsewhere, but without a Walker, so the rules about
  // neighbouring characters do not count it.
  world::InGameEntity* ElementAt(const std::string& id, int col, int row) { return CharacterAt(id, col, row); }

  // A blow of that amount from source to target; what the modifier made of it and its answer.
  struct Outcome {
    int amount;
    bool answered;
  };
  Outcome Blow(world::GameComponent* modifier, const std::string& eventId, int amount, const std::string& types,
               world::InGameEntity* source, world::InGameEntity* target, world::InGameEntity* weapon = nullptr) {
    auto damage = world::DamageObject::Create(source, amount, types, weapon);
    // Create takes no target, so it is set before the damage goes into the event.
    damage->target = target;
    world::EventArgs args(damage);
    const bool answered = modifier->OnEvent(eventId, &args);
    // The modifier works on the same damage object, so the amount is read only after the event has
    // run.
    return {damage->Amount(), answered};
  }
  Outcome Bonus(world::GameComponent* modifier, int amount, world::InGameEntity* source, world::InGameEntity* target,
                const std::string& types = "Physical") {
    return Blow(modifier, "ApplyDamageBonus", amount, types, source, target);
  }
};

int Query(world::GameComponent* modifier, const std::string& eventId, int base) {
  // The modifier writes its result into this shared object; the return value of OnEvent carries no
  // number.
  auto answer = std::make_shared<world::IntObject>(base);
  world::EventArgs args(answer);
  EXPECT_FALSE(modifier->OnEvent(eventId, &args)) << "a value query is no answer";
  return answer->Value();
}

TEST_F(StatModifiersTest, ValueModifiersChangeTheirQueryGrowWithRunesAndDescribeThemselves) {
  struct Case {
    std::string name;
    // A factory rather than a finished modifier, so that each one is created inside its own pass
    // of the loop.
    std::function<world::GameComponent*()> make;
    std::string query;
    int base, answer;
    int runes, answerAfterRunes;
    std::string description, preview;
  };
  // The preview tells the value one rune beyond those already applied. Max health shows it: +3
  // gives 13, one rune makes it +6 and gives 16, and the preview says 9. An accuracy malus of 15
  // loses 5 per rune, so three runes bring it to 0, and the preview names -5 behind the text's own
  // minus sign. Action points and the lowered loot limit do not grow with runes and have no
  // preview.
  const Case cases[] = {
      {"ActionPointsPerTurnIncreaser", [&] { return OnRing<loot::ActionPointsPerTurnIncreaser>(); },
       "ActionPointsPerTurnValue", 2, 3, 1, 3, "Each turn: +1 AP.", ""},
      {"HealthMaxIncreaser", [&] { return OnRing<loot::HealthMaxIncreaser>(); }, "HealthMaxValue", 10, 13, 1, 16,
       "+3 max health.", "+<color=#00e327>9</color> max health."},
      {"ManaMaxIncreaser", [&] { return OnRing<loot::ManaMaxIncreaser>(); }, "ManaMaxValue", 10, 11, 1, 14,
       "+1 max mana.", "+<color=#00e327>7</color> max mana."},
      {"SpellCostModifier", [&] { return OnRing<loot::SpellCostModifier>(); }, "SpellCostValue", 3, 2, 1, 1,
       "Spells cost 1 less.", "Spells cost <color=#00e327>3</color> less."},
      {"WeaponAccuracyIncreaser", [&] { return OnRing<loot::WeaponAccuracyIncreaser>(); }, "WeaponAccuracyValue", 80,
       85, 1, 90, "+5 accuracy.", "+<color=#00e327>15</color> accuracy."},
      {"WeaponAccuracyDecreaser after three runes", [&] { return OnRing<loot::WeaponAccuracyDecreaser>(); },
       "WeaponAccuracyValue", 80, 65, 3, 80, "-15 accuracy.", "-<color=#00e327>-5</color> accuracy."},
      {"LootsMaxIncreaser", [&] { return OnRing<loot::LootsMaxIncreaser>(); }, "LootsNumberMaxItem", 1, 2, 1, 3,
       "+1 item.", "+<color=#00e327>3</color> item."},
      {"LootsMaxDecreaser", [&] { return OnRing<loot::LootsMaxDecreaser>(); }, "LootsNumberMaxItem", 2, 1, 1, 1,
       "-1 item.", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    world::GameComponent* modifier = c.make();
    EXPECT_EQ(Query(modifier, c.query, c.base), c.answer);
    // A query meant for others must leave the number alone.
    EXPECT_EQ(Query(modifier, "SomethingElseValue", c.base), c.base);
    EXPECT_EQ(modifier->EffectDescription(), c.description);
    // Each rune is sent straight to the modifier, not through the ring, which would hold the event
    // back.
    for (int rune = 0; rune < c.runes; ++rune) modifier->OnEvent("RunicUpgrade", nullptr);
    EXPECT_EQ(Query(modifier, c.query, c.base), c.answerAfterRunes);
    EXPECT_EQ(modifier->RunicUpgradeDescription(), c.preview) << "the value after one more rune";
  }
}

TEST_F(StatModifiersTest, AnAccuracyMalusTurnsIntoABonusPastItsFourthRune) {
  auto* malus = OnRing<loot::WeaponAccuracyDecreaser>();
  for (int rune = 0; rune < 4; ++rune) EXPECT_TRUE(malus->OnEvent("RunicUpgrade", nullptr));
  // The value is the amount taken away, 15 - 4 x 5 = -5, and taking away -5 from 80 gives 85.
  EXPECT_EQ(malus->value, -5);
  EXPECT_EQ(Query(malus, "WeaponAccuracyValue", 80), 85);
}

TEST_F(StatModifiersTest, MaximumRaisersTellTheOwnerOnlyWhenTheirOwnLootIsPutOn) {
  auto* amulet = Make<loot::Amulet>("base_Amulet");
  auto* raiser = amulet->object()->addComponent<loot::HealthMaxIncreaser>();
  auto* mana = amulet->object()->addComponent<loot::ManaMaxIncreaser>();
  auto* other = Make<loot::Ring>("base_Ring");
  world::InGameEntity* owner = Character("hero");
  // UpdateUI goes to the owner of the loot, so he has to be known before the events are sent.
  amulet->SetOwner(owner);

  world::EventArgs otherLoot(other);
  // An equip event for another loot must not refresh the display, even though its owner wears this
  // amulet.
  raiser->OnEvent("EquipRing", &otherLoot);
  EXPECT_TRUE(Only("hero:UpdateUI").empty());
  world::EventArgs ownLoot(amulet);
  EXPECT_FALSE(raiser->OnEvent("EquipAmulet", &ownLoot));
  // The journal is not cleared in between, so the counts from here on are running totals.
  EXPECT_EQ(Only("hero:UpdateUI").size(), 1u);
  mana->OnEvent("EquipAmulet", &ownLoot);
  EXPECT_EQ(Only("hero:UpdateUI").size(), 1u) << "mana shows only for rings";
  EXPECT_TRUE(raiser->OnEvent("RunicUpgrade", nullptr));
  EXPECT_EQ(Only("hero:UpdateUI").size(), 2u) << "a rune shows the new maximum";
}

TEST_F(StatModifiersTest, ALowerLootLimitMakesTheOwnerCheckWhatHeCarries) {
  auto* limit = OnRing<loot::LootsMaxDecreaser>();
  // An argument list holding one null component. The cast gives the bare nullptr a type, so that
  // the constructor for components is chosen.
  world::EventArgs equipped(static_cast<engine::Component*>(nullptr));
  // Sent while the ring has no owner, which must do no harm; the single CheckLootsNumber counted
  // below comes from the second event.
  limit->OnEvent("EquipLoot", &equipped);
  world::InGameEntity* owner = Character("hero");
  loot::LootOf(limit->object())->SetOwner(owner);
  EXPECT_FALSE(limit->OnEvent("EquipLoot", &equipped));
  EXPECT_EQ(Only("hero:CheckLootsNumber").size(), 1u);
}

TEST_F(StatModifiersTest, DamageMultipliersMultiplyOnceAndTruncate) {
  auto* weakness = OnRing<loot::DamageMultiplier>();
  weakness->types = {"Fire", "Magical"};
  struct Case {
    float multiplicator;
    int amount;
    std::string types;
    int result;
    bool answered;
  };
  // 3 x 1.5 is 4.5 and is cut to 4. A blow that is both Fire and Magical matches two types but is
  // doubled once, to 6 and not 12. Negative amounts are multiplied too, and a blow of no listed
  // type keeps its amount and gets no answer.
  for (const auto& c : {Case{1.5f, 3, "Magical", 4, true}, Case{2, 3, "Fire,Magical", 6, true},
                        Case{2, -3, "Fire", -6, true}, Case{2, 3, "Physical", 3, false}}) {
    weakness->multiplicator = c.multiplicator;
    const auto outcome = Blow(weakness, "ApplyDamageModifier", c.amount, c.types, nullptr, nullptr);
    EXPECT_EQ(outcome.amount, c.result) << c.types << " x" << c.multiplicator;
    EXPECT_EQ(outcome.answered, c.answered);
  }
}

TEST_F(StatModifiersTest, RangedBonusesSpareOnlyACharacterRightAroundTheAttacker) {
  auto* ranged = OnRing<loot::RangedAttackBonus>();
  world::InGameEntity* attacker = WalkerAt("archer", 1, 1);
  // All three targets stay on the board, so the later blows also show that a character near the
  // attacker does not cost him the bonus when he aims at something else.
  EXPECT_EQ(Bonus(ranged, 3, attacker, WalkerAt("near", 2, 2)).amount, 3) << "diagonal neighbour";
  EXPECT_EQ(Bonus(ranged, 3, attacker, ElementAt("rock", 1, 2)).amount, 4) << "an element beside him";
  EXPECT_EQ(Bonus(ranged, 3, attacker, WalkerAt("far", 3, 3)).amount, 4);
}

TEST_F(StatModifiersTest, MeleeMalusesHitOnlyTargetsSideBySide) {
  auto* malus = OnRing<loot::MeleeDamageMalus>();
  world::InGameEntity* attacker = WalkerAt("brute", 1, 1);
  // The malus takes 2 from a blow of 3. Diagonal squares do not count as side by side here,
  // whereas the ranged bonus above does count them as near.
  EXPECT_EQ(Bonus(malus, 3, attacker, WalkerAt("side", 2, 1)).amount, 1);
  const auto diagonal = Bonus(malus, 3, attacker, WalkerAt("corner", 2, 2));
  EXPECT_EQ(diagonal.amount, 3);
  EXPECT_FALSE(diagonal.answered);
}

TEST_F(StatModifiersTest, ThePowerOfTreesAddsOnceWhateverTheTreesAround) {
  auto* power = OnRing<loot::PowerOfTrees>();
  world::InGameEntity* wearer = WalkerAt("druid", 1, 1);
  // Two trees stand beside the wearer, yet the blow goes from 2 to 3 and not to 4. The rune then
  // raises the bonus itself to 2.
  ElementAt("forest_PineTree", 0, 1);
  ElementAt("forest_PineTree", 1, 0);
  EXPECT_FALSE(Bonus(power, 2, wearer, nullptr).answered) << "a ring lying nowhere has no wearer";
  loot::LootOf(power->object())->SetOwner(wearer);
  EXPECT_EQ(Bonus(power, 2, wearer, nullptr).amount, 3);
  power->OnEvent("RunicUpgrade", nullptr);
  EXPECT_EQ(Bonus(power, 2, wearer, nullptr).amount, 4);
  EXPECT_EQ(power->RunicUpgradeDescription(), "+<color=#00e327>3</color> near trees.");
}

TEST_F(StatModifiersTest, AnInjuredWieldersWeaponAddsHisMissingHealth) {
  auto* weapon = Make<loot::Weapon>("base_Sword");
  auto* rage = weapon->object()->addComponent<loot::AttackBonusWhenInjured>();
  world::InGameEntity* wielder = WalkerAt("berserk", 1, 1);
  auto* health = wielder->object()->addComponent<world::IsAlive>();
  // Missing health is this maximum less the current points, 5 - 2 = 3, so a blow of 1 becomes 4.
  health->realHealthPointsMax = 5;
  health->healthPoints = 2;
  world::InGameEntity* target = WalkerAt("victim", 2, 1);
  auto blow = [&](world::InGameEntity* source, world::InGameEntity* with) {
    // The weapon is passed along because this bonus goes by the weapon that strikes, not by who
    // wears the loot; no owner is set here.
    return Blow(rage, "ApplyDamageBonus", 1, "Physical", source, target, with);
  };
  EXPECT_EQ(blow(wielder, weapon->Entity()).amount, 4);
  EXPECT_FALSE(blow(wielder, Make<loot::Weapon>("base_Axe")->Entity()).answered) << "another weapon's blow";
  // The source is now the victim, who has no IsAlive. The weapon is the right one, so the blow is
  // answered, but there is no missing health to add.
  const auto healthless = blow(target, weapon->Entity());
  EXPECT_TRUE(healthless.answered);
  EXPECT_EQ(healthless.amount, 1);
}

TEST_F(StatModifiersTest, AttackBonusesAddToTheBlowsTheirRuleAccepts) {
  world::InGameEntity* attacker = WalkerAt("hero", 1, 1);
  world::InGameEntity* plain = WalkerAt("plain", 2, 1);
  plain->object()->addComponent<world::IsAlive>();
  world::InGameEntity* boss = WalkerAt("boss", 1, 2);
  // This component is what sets the boss apart from the plain target.
  boss->object()->addComponent<turn::Boss>();

  auto* sharp = OnRing<loot::AttackBonus>();
  EXPECT_EQ(Bonus(sharp, 2, attacker, plain).amount, 3) << "no conditions: every blow";
  EXPECT_EQ(sharp->EffectDescription(), "") << "no text without an id";
  sharp->effectDescriptionId = "sharp_effect";
  EXPECT_TRUE(sharp->OnEvent("RunicUpgrade", nullptr));
  // The bonus starts at 1 and the rune made it 2, so the preview names 3.
  EXPECT_EQ(sharp->RunicUpgradeDescription(), "+<color=#00e327>3</color> damage.");
  sharp->damageObjectConditions = {"IsWeapon"};
  // This blow names no weapon and its target is given no IsAlive; it keeps its 2 and is not
  // answered.
  const auto healthless = Bonus(sharp, 2, attacker, ElementAt("rock", 0, 0));
  EXPECT_EQ(healthless.amount, 2);
  EXPECT_FALSE(healthless.answered);

  auto* slayer = OnRing<loot::AttackBonusAgainstBoss>();
  EXPECT_EQ(Bonus(slayer, 2, attacker, boss).amount, 3);
  EXPECT_FALSE(Bonus(slayer, 2, attacker, plain).answered);
  auto* magic = OnRing<loot::MagicalAttackBonus>();
  // One matching type in the list is enough; the Physical blow in the next check has none.
  EXPECT_EQ(Bonus(magic, 2, attacker, plain, "Fire,Magical").amount, 3);
  EXPECT_FALSE(Bonus(magic, 2, attacker, plain).answered);
}

TEST_F(StatModifiersTest, FlagsAnswerTheirEventAndGlowsFollowTheBearer) {
  auto* ignore = OnRing<loot::IgnoreSurface>();
  EXPECT_TRUE(ignore->OnEvent("IgnoreSurface", nullptr));
  EXPECT_FALSE(ignore->OnEvent("Stomp", nullptr));

  world::InGameEntity* wearer = WalkerAt("druid", 1, 1);
  auto* glow = OnRing<loot::ActiveNearElements>();
  // The light hangs below the ring's object, and the modifier switches it through the reference
  // set on the next line.
  engine::Object* light = engine::Object::create("Glow", glow->object());
  glow->gameObjectToActivate.object = light;
  glow->elementsId = {"forest_PineTree"};
  loot::LootOf(glow->object())->SetOwner(wearer);
  // With no tree around yet, the light must be off after the check.
  EXPECT_FALSE(glow->OnEvent("ActionStart", nullptr));
  EXPECT_FALSE(light->activeSelf());
  ElementAt("forest_PineTree", 1, 0);
  // The surroundings are looked at again with this event; placing the tree is not what lights the
  // glow in this test.
  glow->OnEvent("TurnEnd", nullptr);
  EXPECT_TRUE(light->activeSelf());
}

}  // namespace
