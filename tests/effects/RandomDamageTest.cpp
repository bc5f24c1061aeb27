/*
 * Tests build weapons, traps and spells from JSON templates, send them combat events and read the
 * damage from the health of the fighters, who start at 10. A roll is either scripted or made
 * certain by equal bounds. Projectiles and spells carry the instance id of the object that sent
 * them, and the effect must compare it with its own before it strikes. The same range also feeds
 * the loot's worth, the texts on screen and the previews of runes, so these are checked against it
 * as well.
 */
#include <string>
#include <utility>
#include <vector>

#include "effects/CombatFixture.h"
#include "effects/combat/AdjacentRandomDamage.h"
#include "effects/combat/MultipleRandomDamage.h"
#include "effects/combat/RandomDamage.h"
#include "loot/LootHelper.h"
#include "loot/SpellCasterRole.h"
#include "loot/Weapon.h"
#include "support/ScriptedRandom.h"
#include "turn/ai/SquareList.h"

namespace effecttest {
namespace {

using effects::RandomDamage;

// Stands for the one who pays for a spell: each SpellUsed call adds one, so a test can tell one
// payment per cast from one per victim.
struct Caster : engine::Component, loot::SpellCasterRole {
  int paid = 0;
  void SpellUsed(loot::Spell*) override { ++paid; }
};

class RandomDamageTest : public CombatTest {
 protected:
  // Puts a Weapon beside the RandomDamage on one object, which matters for runes: a weapon's range
  // grows differently from that of other objects. The bounds are pasted into the template as
  // numbers, and the effect listens both for blows and for projectiles.
  RandomDamage* Sword(int min, int max) {
    return Made<RandomDamage>("sword", R"({"type": "Weapon"}, {"type": "RandomDamage", "attackMin": )" +
                                           std::to_string(min) + R"(, "attackMax": )" + std::to_string(max) +
                                           R"(, "listenEvents": ["AttackEffect", "ProjectileDamage"]})");
  }
};

TEST_F(RandomDamageTest, AHitRollsWithinBothBoundsFromTheAttackerWithTheWeapon) {
  world::InGameEntity* hero = Fighter("hero", 1, 1);
  world::InGameEntity* wolf = Fighter("wolf", 1, 2);
  RandomDamage* sword = Sword(2, 4);
  testsupport::ScriptedRandom random;
  // The scripted value is the damage itself, not an offset from the minimum: 4 takes the wolf from
  // 10 to 6. The bound is exclusive, so it must be the maximum plus one for a 4 to be possible.
  random.ints = {4};
  world::EventArgs args(hero, wolf);
  EXPECT_TRUE(sword->OnEvent("AttackEffect", &args));
  EXPECT_EQ(random.lastIntBound, 5);  // 4 included
  EXPECT_EQ(Health(wolf), 6);
  EXPECT_EQ(Health(hero), 10);
}

TEST_F(RandomDamageTest, AWeaponsWorthAndScreensReadItsRange) {
  RandomDamage* sword = Sword(2, 4);
  auto* weapon = sword->object()->getComponent<loot::Weapon>();
  weapon->rarity = world::RarityLevel::BANAL;
  weapon->accuracy = 95;
  // Both bounds count towards the worth: 2 and 4 are part of the sum of 12, so changing a range
  // also changes the value of the weapon.
  EXPECT_EQ(loot::LootHelper::LootValue(weapon), 1 + 2 + 4 + 5);
  auto* shown = sword->object()->getComponent<loot::DamageStatistics>();
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->DisplayDamages(), "2-4");
  EXPECT_EQ(shown->DamageTypes(), "Physical");
}

TEST_F(RandomDamageTest, OneToOneAlwaysDealsOne) {
  world::InGameEntity* hero = Fighter("hero", 1, 1);
  world::InGameEntity* wolf = Fighter("wolf", 1, 2);
  // The template gives no bounds, so the defaults of 1 and 1 apply. With a single possible value
  // no script is needed, and three blows take 10 down to 7.
  RandomDamage* claw = Made<RandomDamage>("claw", R"({"type": "RandomDamage", "listenEvents": ["AttackEffect"]})");
  world::EventArgs args(hero, wolf);
  for (int i = 0; i < 3; ++i) claw->OnEvent("AttackEffect", &args);
  EXPECT_EQ(Health(wolf), 7);
}

TEST_F(RandomDamageTest, AProjectileHurtsOnlyWithItsSendersInstanceId) {
  world::InGameEntity* hero = Fighter("hero", 1, 1);
  world::InGameEntity* wolf = Fighter("wolf", 1, 3);
  RandomDamage* bow = Sword(2, 2);
  // Both bows come from the same template and differ in instance id alone. Comparing template ids
  // would let either bow answer for the other's arrow.
  world::InGameEntity* otherBow = EntityOf(Sword(2, 2));
  world::EventArgs fromOther(hero, wolf, world::InstanceIdArg{otherBow->object()->instanceId()});
  EXPECT_FALSE(bow->OnEvent("ProjectileDamage", &fromOther));
  EXPECT_EQ(Health(wolf), 10);
  testsupport::ScriptedRandom random;
  random.ints = {2};
  world::EventArgs fromOwn(hero, wolf, world::InstanceIdArg{bow->object()->instanceId()});
  EXPECT_TRUE(bow->OnEvent("ProjectileDamage", &fromOwn));
  EXPECT_EQ(Health(wolf), 8);
}

TEST_F(RandomDamageTest, ATrapHurtsWhoeverStepsOnItButThoseWhoIgnoreSurfaces) {
  RandomDamage* spikes =
      Made<RandomDamage>("spikes", R"({"type": "RandomDamage", "attackMin": 2, "attackMax": 2, "listenEvents": ["SquareIsStomped"]})");
  // The trap lies on the square as its surface and learns of a visitor through the square. The
  // walker ends at 8 after one stomp, so being placed there by Fighter did not hurt him.
  At(2, 2)->SetSurface(EntityOf(spikes));
  world::InGameEntity* walker = Fighter("walker", 2, 2);
  At(2, 2)->SquareIsStomped(walker);
  EXPECT_EQ(Health(walker), 8);

  // Ignoring surfaces is asked of the character as an event, so any component that answers true
  // protects him. It is added after the first stomp to show the same walker hurt once and then
  // spared.
  struct Floating : world::GameComponent {
    bool OnEvent(const std::string& id, world::EventArgs*) override { return id == "IgnoreSurface"; }
  };
  walker->object()->addComponent<Floating>();
  At(2, 2)->SquareIsStomped(walker);
  EXPECT_EQ(Health(walker), 8);
}

TEST_F(RandomDamageTest, ABlowWithoutATargetOrWithTooFewArgumentsIsAContentError) {
  world::InGameEntity* hero = Fighter("hero", 1, 1);
  auto* sword = Made<RandomDamage>("sword", R"({"type": "RandomDamage", "listenEvents": ["AttackEffect", "UseItem"]})");
  // The cast gives the null a type, so the constructor taking a second entity is chosen and the
  // target is present but null. That is a different error from the missing argument further down.
  world::EventArgs noTarget(hero, static_cast<world::InGameEntity*>(nullptr));
  EXPECT_FALSE(sword->OnEvent("AttackEffect", &noTarget));
  EXPECT_TRUE(ContentError("without a target"));
  world::EventArgs one(hero);
  EXPECT_FALSE(sword->OnEvent("UseItem", &one));
  EXPECT_FALSE(sword->OnEvent("UseItem", nullptr));
  EXPECT_TRUE(ContentError("without an attacker and a target"));
}

TEST_F(RandomDamageTest, AWeaponsRunesWidenThenRaiseItsRangeInTurn) {
  struct Case {
    int min, max;
    std::vector<std::string> steps;
  };
  // From 2-4 the runes raise the minimum and the maximum by turns, minimum first, while from 3-3
  // three runes in a row raise the maximum. Both pass through 3-5 but go on to 4-5 and 3-6, so the
  // next step cannot be worked out from the current bounds alone.
  for (const Case& c : {Case{2, 4, {"3-4", "3-5", "4-5", "4-6"}}, Case{3, 3, {"3-4", "3-5", "3-6"}}}) {
    RandomDamage* sword = Sword(c.min, c.max);
    for (const std::string& step : c.steps) {
      EXPECT_EQ(sword->RunicUpgradeDescription(), step);  // the preview is the range after the rune
      world::EventArgs none;
      EXPECT_TRUE(sword->OnEvent("RunicUpgrade", &none));
      EXPECT_EQ(sword->DisplayDamages(), step);
    }
  }
}

TEST_F(RandomDamageTest, ElsewhereRunesRaiseBothBounds) {
  // Without a Weapon on the object one rune moves both ends, from 2-2 to 3-3. Equal bounds are
  // shown as one number, not as "2-2".
  auto* trap = Made<RandomDamage>("trap", R"({"type": "RandomDamage", "attackMin": 2, "attackMax": 2})");
  EXPECT_EQ(trap->DisplayDamages(), "2");
  trap->RunicUpgrade();
  EXPECT_EQ(std::make_pair(trap->AttackMin(), trap->AttackMax()), std::make_pair(3, 3));
}

TEST_F(RandomDamageTest, AnAreaBlowStrikesEveryCharacterAroundItsBearer) {
  world::InGameEntity* hero = Fighter("hero", 2, 2);
  world::InGameEntity* north = Fighter("north", 2, 1);
  world::InGameEntity* diagonal = Fighter("diagonal", 3, 3);
  world::InGameEntity* far = Fighter("far", 4, 4);
  auto* aura = hero->object()->addComponent<effects::AdjacentRandomDamage>();
  aura->listenEvents = {"AfterMoveFinish"};
  // Equal bounds make each hit exactly 2, so the expected healths need no scripted draw.
  aura->attackMin = aura->attackMax = 2;
  EXPECT_TRUE(hero->FireEvent("AfterMoveFinish"));
  // The bearer at (2, 2) is spared by his own blow. North shares a side and drops to 8, the
  // diagonal neighbour waits for the flag set below, and (4, 4) is out of reach either way.
  EXPECT_EQ((std::vector<int>{Health(hero), Health(north), Health(diagonal), Health(far)}),
            (std::vector<int>{10, 8, 10, 10}));
  aura->diagonalDamage = true;
  hero->FireEvent("AfterMoveFinish");
  EXPECT_EQ((std::vector<int>{Health(hero), Health(north), Health(diagonal), Health(far)}),
            (std::vector<int>{10, 6, 8, 10}));
  EXPECT_EQ(aura->EffectDescription(), "After a move, hits around for 2.");
  // The preview shows the range after a rune, 2-2 becoming 3-3, with the new value coloured. The
  // aura itself still deals 2.
  EXPECT_EQ(aura->RunicUpgradeDescription(), "After a move, hits around for <color=#00e327>3</color>.");
  aura->listenEvents = {"SpellEffect"};  // a spell's area blow has no trigger phrase, but its range
  EXPECT_EQ(aura->EffectDescription(), "hits around for 2.");
}

TEST_F(RandomDamageTest, ALineSpellStrikesOnlyForItsOwnInstanceAndPaysOnce) {
  world::InGameEntity* mage = Fighter("mage", 0, 2);
  auto* caster = mage->object()->addComponent<Caster>();
  world::InGameEntity* first = Fighter("first", 1, 2);
  world::InGameEntity* second = Fighter("second", 3, 2);
  // MultipleRandomDamage has no bounds of its own here. The RandomDamage beside it holds the range
  // of 1 to 1 and names no events, so the spell is set off by the selection alone.
  const std::string spell = R"({"type": "Spell"}, {"type": "RandomDamage", "attackMin": 1, "attackMax": 1},
                               {"type": "MultipleRandomDamage", "listenEvents": ["SquareSelectionDone"]})";
  auto* lightning = Made<effects::MultipleRandomDamage>("lightning", spell, mage->object());
  // An identical spell on the same mage hears the same selection. The instance id keeps it from
  // striking and charging a second time.
  auto* copy = Made<effects::MultipleRandomDamage>("lightning", spell, mage->object());
  // The middle square is empty and must be passed over without ending the line, so that `second`
  // is still struck behind it.
  auto line = std::make_shared<turn::SquareList>(std::vector<world::Square*>{At(1, 2), At(2, 2), At(3, 2)});
  world::EventArgs args(line, world::InstanceIdArg{lightning->object()->instanceId()});
  EXPECT_TRUE(lightning->OnEvent("SquareSelectionDone", &args));
  EXPECT_FALSE(copy->OnEvent("SquareSelectionDone", &args));
  EXPECT_EQ(Health(first), 9);
  EXPECT_EQ(Health(second), 9);
  EXPECT_EQ(caster->paid, 1);

  // A cast that strikes nobody answers false and is not paid for, so the count stays at 1.
  auto empty = std::make_shared<turn::SquareList>(std::vector<world::Square*>{At(2, 2)});
  world::EventArgs nobody(empty, world::InstanceIdArg{lightning->object()->instanceId()});
  EXPECT_FALSE(lightning->OnEvent("SquareSelectionDone", &nobody));
  EXPECT_EQ(caster->paid, 1);
  world::EventArgs noId(line);
  EXPECT_FALSE(lightning->OnEvent("SquareSelectionDone", &noId));
  EXPECT_TRUE(ContentError("without its squares and an instance id"));
}

}  // namespace
}  // namespace effecttest
