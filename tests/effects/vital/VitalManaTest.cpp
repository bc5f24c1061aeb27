/*
 * Puts mana effects on potions, a ring and loose items, then checks the goblin's mana, its
 * maximum, the used-up state and the texts. The goblin gets a SpellCaster and the wolf gets none.
 * Tests write the mana first, build the effect, script the draws where one is expected, then fire
 * an event and read the caster back. Some events act at once, while the action events only add an
 * entry to a weighted list, and mana changes when that entry is executed.
 */
#include <functional>

#include "effects/vital/IncreaseManaMaxValue.h"
#include "effects/vital/RestoreMana.h"
#include "effects/vital/RestoreManaPoints.h"
#include "effects/vital/VitalFixture.h"
#include "loot/Ring.h"
#include "loot/spells/SpellCaster.h"

using vitaltest::VitalTest;

namespace {

class VitalManaTest : public VitalTest {
 protected:
  // The base constructor has already placed the goblin, so the caster can be added here, before a
  // test body builds an effect that needs it.
  VitalManaTest() { caster = goblin->object()->addComponent<loot::SpellCaster>(); }
  void SetMana(int mana, int max) {
    // Both fields are written as given, with no clamping, so the caller must pass a mana no
    // greater than the maximum.
    caster->mana = mana;
    caster->manaMax = max;
  }
  loot::SpellCaster* caster;
};

TEST_F(VitalManaTest, ManaEffectsChangeTheCasterWithinItsBoundsAndAreUsedUpOnlyWhenTheyActed) {
  struct Case {
    const char* name;
    int mana, max;
    std::function<engine::Component*()> make;
    bool answered;
    int manaAfter, maxAfter;
    bool usedUp;
  };
  // Each helper returns a maker instead of an effect. If the items were built with the table, they
  // would all sit in the goblin's bag together and the first UseItem would reach every one of
  // them.
  auto potion = [this](int value) {
    return [this, value]() -> engine::Component* {
      auto* e = Item<effects::RestoreMana>({"UseItem"});
      e->value = value;
      return e;
    };
  };
  auto points = [this](int value) {
    return [this, value]() -> engine::Component* {
      auto* e = Item<effects::RestoreManaPoints>({"UseItem"});
      e->value = value;
      return e;
    };
  };
  auto raise = [this](int value) {
    return [this, value]() -> engine::Component* {
      auto* e = Item<effects::IncreaseManaMaxValue>({"UseItem"});
      e->value = value;
      return e;
    };
  };
  // Shares are taken of the maximum: 20% of 10 adds 2 to 3, and 10% of 3 is 0.3 but still gives 1.
  // 50% of 10 would bring 9 to 14, so it stops at 10. Raising the maximum from 10 to 12 scales 5
  // to 5 * 12 / 10 = 6.
  const std::vector<Case> cases{
      {"20% of 10", 3, 10, potion(20), true, 5, 10, true},
      {"10% of 3 is at least 1", 0, 3, potion(10), true, 1, 3, true},
      {"a share never above the maximum", 9, 10, potion(50), true, 10, 10, true},
      {"a potion at full mana stays", 10, 10, potion(20), false, 10, 10, false},
      {"points up to the maximum", 8, 10, points(4), true, 10, 10, true},
      {"points at full mana", 10, 10, points(1), false, 10, 10, false},
      {"a higher maximum keeps the mana's share", 5, 10, raise(2), true, 6, 12, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetMana(c.mana, c.max);
    engine::Component* effect = c.make();
    EXPECT_EQ(goblin->FireEvent("UseItem"), c.answered);
    EXPECT_EQ(caster->ManaMax(), c.maxAfter);
    EXPECT_EQ(caster->Mana(), c.manaAfter);
    // This must be read before the cleanup below, because destroy() itself requests the
    // destruction that UsedUp looks for.
    EXPECT_EQ(UsedUp(effect), c.usedUp);
    // A refused potion is still in the bag, so it is taken out and destroyed before the next case;
    // otherwise it could answer that case's UseItem as well.
    goblin->FireEvent("LoseLoot", world::EventArgs(loot::LootOf(effect->object())));
    effect->object()->destroy();
    runtime.destroyPending();
  }
}

TEST_F(VitalManaTest, AManaPotionIsProposedByADrawBetweenTheManaThereIsAndTheManaMissing) {
  auto* potion = Item<effects::RestoreMana>({"DefenseAction", "BoringAction", "UseItem"});
  struct Case {
    int mana;
    std::vector<float> draw;  // over [0, 10]
    int proposals;
  };
  // With mana 3, a draw of 2.9 falls on the mana there is and proposes nothing, while 3.1 falls on
  // the missing part and proposes once. At full mana no draw is scripted, because none is
  // expected.
  for (Case c : {Case{3, {2.9f}, 0}, Case{3, {3.1f}, 1}, Case{10, {}, 0}}) {
    SCOPED_TRACE(c.mana);
    SetMana(c.mana, 10);
    draws.floats.assign(c.draw.begin(), c.draw.end());
    auto list = std::make_shared<turn::WeightedActionList>();
    EXPECT_FALSE(goblin->FireEvent("DefenseAction", world::EventArgs(list)));
    // This is an ASSERT because actions[0] is read further down and must exist.
    ASSERT_EQ(list->Count(), c.proposals);
    EXPECT_EQ(caster->Mana(), c.mana) << "proposing restores nothing";
    if (c.proposals) {
      EXPECT_EQ(list->actions[0].priority, 100);
    }
  }
  SetMana(0, 10);
  draws.floats = {5};
  auto list = std::make_shared<turn::WeightedActionList>();
  goblin->FireEvent("BoringAction", world::EventArgs(list, goblin));
  ASSERT_EQ(list->Count(), 1);
  // Executing the entry is what restores mana. The potion keeps its default value, which gives 2
  // at a maximum of 10.
  EXPECT_TRUE(list->actions[0].execute());
  EXPECT_EQ(caster->Mana(), 2);
  EXPECT_TRUE(UsedUp(potion));
  // Without a caster there is nothing to miss.
  Item<effects::RestoreMana>({"DefenseAction"}, wolf);
  auto none = std::make_shared<turn::WeightedActionList>();
  EXPECT_FALSE(wolf->FireEvent("DefenseAction", world::EventArgs(none)));
  EXPECT_EQ(none->Count(), 0);
}

TEST_F(VitalManaTest, ARingRaisesTheMaximumManaWhenPutOn) {
  auto* ring = Loose<loot::Ring>("forest_Ring");
  auto* raise = ring->object()->addComponent<effects::IncreaseManaMaxValue>();
  raise->listenEvents = {"EquipRing"};
  SetMana(4, 10);
  // Owner and parent are set by hand and the effect is called directly, so the result depends on
  // this one effect and not on the goblin's own handling of equipment.
  ring->SetOwner(goblin);
  ring->object()->setParent(goblin->object(), false);
  world::EventArgs equipped(static_cast<loot::Loot*>(ring));
  EXPECT_TRUE(raise->OnEvent("EquipRing", &equipped));
  EXPECT_EQ(caster->ManaMax(), 12);
}

TEST_F(VitalManaTest, ManaPointsTakeThePhraseOfTheFirstListenedEventAndRunesRaiseThemByTheirBonus) {
  auto* points = Loose<loot::Item>("forest_Potion")->object()->addComponent<effects::RestoreManaPoints>();
  points->runeBonus = 2;
  struct Case {
    std::vector<std::string> listened;
    const char* text;
    const char* preview;
  };
  // The phrase does not follow the order of the list: PickUpHeart stands first in the second case,
  // yet OnNewLevel gives the wording. RandomEffect empties the description but not the preview,
  // which shows 1 + 2 = 3 each time.
  for (const Case& c : {Case{{"UseItem"}, "+1 mana", "+<color=#00e327>3</color> mana"},
                        Case{{"PickUpHeart", "OnNewLevel"}, "Each stage: +1 mana", "Each stage: +<color=#00e327>3</color> mana"},
                        Case{{"OnNewLevel", "RandomEffect"}, "", "Each stage: +<color=#00e327>3</color> mana"}}) {
    points->listenEvents = c.listened;
    EXPECT_EQ(points->EffectDescription(), c.text);
    EXPECT_EQ(points->RunicUpgradeDescription(), c.preview);
  }
  // The upgrade event needs no arguments. The previews above left the value at 1, so this single
  // rune brings it to 3.
  EXPECT_TRUE(points->OnEvent("RunicUpgrade", nullptr));
  EXPECT_EQ(points->value, 3);
}

}  // namespace
