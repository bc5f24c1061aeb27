/*
 * Checks the wording of the effects and how runes change their numbers. Most effects lie on an
 * item nobody owns, because a text is built from the effect's own fields and listened events. A
 * preview shows the number after the next rune, in colour where it would change, and leaves the
 * effect as it was; the RunicUpgrade event or Upgrade() then applies it. Only the chance to remove
 * action points is tried in an actual blow.
 */
#include "effects/vital/LoseHealthPoints.h"
#include "effects/vital/RemoveActionPoints.h"
#include "effects/vital/RestoreActionPoints.h"
#include "effects/vital/RestoreHealth.h"
#include "effects/vital/RestoreHealthPoints.h"
#include "effects/vital/VitalFixture.h"

using vitaltest::VitalTest;

namespace {

class VitalTextsTest : public VitalTest {
 protected:
  // Texts need no bearer.
  template <class E>
  E* Lying(std::vector<std::string> listened) {
    auto* effect = Loose<loot::Item>("forest_Potion")->object()->addComponent<E>();
    effect->listenEvents = std::move(listened);
    return effect;
  }
};

TEST_F(VitalTextsTest, DescriptionsTakeThePhraseOfTheFirstListenedEventInTheirOrder) {
  struct Case {
    std::vector<std::string> listened;
    const char* text;
  };
  // The effect ranks the events itself: OnNewLevel wins over PickUpHeart, and PickUpHeart over
  // ApplyDamageEffect, wherever they stand in the list. RandomEffect leaves the text empty even
  // beside OnNewLevel.
  for (const Case& c : {Case{{"UseItem"}, "+1 health"}, Case{{"PickUpHeart", "OnNewLevel"}, "Each stage: +1 health"},
                        Case{{"ApplyDamageEffect", "PickUpHeart"}, "On a heart: +1 health"},
                        Case{{"ApplyDamageEffect"}, "On a blow: +1 health"},
                        Case{{"OnNewLevel", "RandomEffect"}, ""}}) {
    auto* points = Lying<effects::RestoreHealthPoints>(c.listened);
    EXPECT_EQ(points->EffectDescription(), c.text);
  }
  auto* curse = Lying<effects::LoseHealthPoints>({"OnNewLevel"});
  EXPECT_EQ(curse->EffectDescription(), "Each stage: -1 health");
  // A rune softens a curse: the loss of 1 becomes 0.
  EXPECT_EQ(curse->RunicUpgradeDescription(), "Each stage: -<color=#00e327>0</color> health");
  // The events are read at each call, so the same effect changes its phrase at once.
  curse->listenEvents = {"UseItem"};
  EXPECT_EQ(curse->EffectDescription(), "-1 health");
}

TEST_F(VitalTextsTest, RunesRaiseTheNumbersByTheirStepsAndPreviewsColourWhatChanges) {
  auto* potion = Lying<effects::RestoreHealth>({"UseItem"});
  EXPECT_EQ(potion->RunicUpgradeDescription(), "+<color=#00e327>30</color>% health");
  EXPECT_TRUE(potion->OnEvent("RunicUpgrade", nullptr));
  EXPECT_EQ(potion->EffectDescription(), "+30% health");
  auto* points = Lying<effects::RestoreHealthPoints>({"OnNewLevel"});
  EXPECT_EQ(points->RunicUpgradeDescription(), "Each stage: +<color=#00e327>2</color> health");
  // This effect goes into the goblin's bag, since the blows below are fired on the goblin.
  auto* sap = Item<effects::RemoveActionPoints>({"AttackEffect"});
  EXPECT_EQ(sap->RunicUpgradeDescription(), "<color=#00e327>12</color>%: -1 AP");
  // Each rune adds 2 to the chance, so four of them take it from 10 to 18.
  for (int i = 0; i < 4; ++i) EXPECT_TRUE(sap->OnEvent("RunicUpgrade", nullptr));
  EXPECT_EQ(sap->EffectDescription(), "18%: -1 AP");
  SetPoints(wolf, 2);
  // The draw must be below the chance of 18: the first blow draws 18 and fails, the second draws
  // 17 and succeeds.
  draws.ints = {18, 17};
  EXPECT_FALSE(goblin->FireEvent("AttackEffect", world::EventArgs(goblin, wolf)));
  EXPECT_TRUE(goblin->FireEvent("AttackEffect", world::EventArgs(goblin, wolf)));
}

TEST_F(VitalTextsTest, ARuneRaisesTheChanceOfActionPointsOnlyWhenItsLevelNamesIt) {
  auto* boots = Lying<effects::RestoreActionPoints>({"AfterMoveFinish"});
  boots->probability = 95;
  // The names must match the effect's component and its parameter for a rune to have any effect on
  // it.
  auto* runes = Runes(boots, "RestoreActionPoints", {"Probability"});
  EXPECT_EQ(boots->EffectDescription(), "After a move: +3 AP at 95%");
  EXPECT_EQ(boots->RunicUpgradeDescription(), "After a move: +3 AP at <color=#00e327>100</color>%");
  runes->Upgrade(false);
  EXPECT_EQ(boots->probability, 100);
  // With the chance already at 100 a rune changes nothing, so the preview has no colour.
  EXPECT_EQ(boots->RunicUpgradeDescription(), "After a move: +3 AP at 100%") << "at the cap";
  // Once the runes name another parameter, the upgrade is refused, the chance stays at 50 and the
  // preview is plain again.
  runes->infiniteUpgradableParameters = {"Boost"};
  boots->probability = 50;
  EXPECT_FALSE(boots->OnEvent("RunicUpgrade", nullptr));
  EXPECT_EQ(boots->probability, 50);
  EXPECT_EQ(boots->RunicUpgradeDescription(), "After a move: +3 AP at 50%");
  boots->listenEvents = {"UseItem"};
  // Used as an item, the effect leaves its chance out of the text, although the probability is
  // still 50.
  EXPECT_EQ(boots->EffectDescription(), "+3 AP");
  boots->listenEvents = {"UseItem", "RandomEffect"};
  EXPECT_EQ(boots->EffectDescription(), "");
}

}  // namespace
