/*
 * Checks when health and action point effects offer themselves to a computer player, and with what
 * priority. An action event carries an empty list, a listening effect may add one entry to it, and
 * nothing changes on the character until that entry is executed. Proposed() fires the event on the
 * goblin and keeps the list, so a test can go on to execute what was proposed. Draws are scripted
 * only where the effect is expected to ask for one.
 */
#include <memory>

#include "effects/vital/IncreaseHealthMax.h"
#include "effects/vital/IncreaseHealthMaxAndRestoreHealth.h"
#include "effects/vital/RestoreActionPoints.h"
#include "effects/vital/RestoreHealth.h"
#include "effects/vital/RestoreHealthPoints.h"
#include "effects/vital/VitalFixture.h"

using vitaltest::VitalTest;

namespace {

class VitalProposalsTest : public VitalTest {
 protected:
  const std::vector<std::string> thinking{"AttackAction", "DefenseAction", "BoringAction", "UseItem"};

  // The priority the goblin's effects propose on the event; 0 for none.
  int Proposed(const std::string& event) {
    // Each call starts with a new list, so entries from an earlier event cannot be counted again.
    auto list = std::make_shared<turn::WeightedActionList>();
    bool answered = false;
    // The events differ in their arguments: an attack names the goblin and its target, a defence
    // passes the list alone, and the rest name only the goblin.
    if (event == "AttackAction")
      answered = goblin->FireEvent(event, world::EventArgs(list, goblin, wolf));
    else if (event == "DefenseAction")
      answered = goblin->FireEvent(event, world::EventArgs(list));
    else
      answered = goblin->FireEvent(event, world::EventArgs(list, goblin));
    EXPECT_FALSE(answered) << "a proposal never answers " << event;
    // The list is kept beyond the call so that the test can execute its entry afterwards.
    last = list;
    // One entry at most holds as long as the goblin bears a single proposing effect, which is why
    // a second one is given to the wolf below.
    EXPECT_LE(list->Count(), 1);
    return list->Count() ? list->actions[0].priority : 0;
  }
  std::shared_ptr<turn::WeightedActionList> last;
};

TEST_F(VitalProposalsTest, HealingIsProposedByADrawBetweenTheHealthThereIsAndTheHealthMissing) {
  Item<effects::RestoreHealth>(thinking);
  struct Case {
    int health;
    std::vector<float> draw;  // over [0, 10]: below the health keeps it
    const char* event;
    int priority;
  };
  // The draw is compared with the health: at 2, a draw of 1.9 proposes nothing and 2.1 proposes at
  // 100. Full health never proposes, and neither does an attack, even at health 2; those cases
  // have no draw scripted.
  for (Case c : {Case{2, {1.9f}, "DefenseAction", 0}, Case{2, {2.1f}, "DefenseAction", 100},
                 Case{9, {8.9f}, "BoringAction", 0}, Case{9, {9.5f}, "BoringAction", 100},
                 Case{10, {}, "DefenseAction", 0}, Case{10, {}, "BoringAction", 0},
                 Case{2, {}, "AttackAction", 0}}) {
    SCOPED_TRACE(std::to_string(c.health) + " " + c.event);
    SetHealth(goblin, c.health, 10);
    draws.floats.assign(c.draw.begin(), c.draw.end());
    EXPECT_EQ(Proposed(c.event), c.priority);
    EXPECT_EQ(HealthOf(goblin)->Health(), c.health) << "proposing heals nobody";
  }
}

TEST_F(VitalProposalsTest, AProposedHealHealsAndUsesUpTheItem) {
  auto* points = Item<effects::RestoreHealthPoints>(thinking);
  points->value = 4;
  SetHealth(goblin, 3, 10);
  // The draw of 5 lies above the health of 3, so the heal is proposed; executing it then gives 3 +
  // 4 = 7.
  draws.floats = {5};
  ASSERT_EQ(Proposed("DefenseAction"), 100);
  EXPECT_TRUE(last->actions[0].execute());
  EXPECT_EQ(HealthOf(goblin)->Health(), 7);
  EXPECT_TRUE(UsedUp(points));
}

TEST_F(VitalProposalsTest, MaximumRaisersAreProposedWheneverThereIsHealth) {
  Item<effects::IncreaseHealthMax>({"DefenseAction", "BoringAction", "UseItem"});
  // The goblin is at full health and no draw is scripted, so the fixed priority of 30 depends on
  // neither.
  EXPECT_EQ(Proposed("DefenseAction"), 30);
  EXPECT_EQ(Proposed("BoringAction"), 30);
  EXPECT_EQ(HealthOf(goblin)->HealthMax(), 10) << "proposing raises nothing";
  auto* both = Item<effects::IncreaseHealthMaxAndRestoreHealth>({"DefenseAction", "UseItem"}, wolf);
  auto list = std::make_shared<turn::WeightedActionList>();
  EXPECT_FALSE(wolf->FireEvent("DefenseAction", world::EventArgs(list)));
  ASSERT_EQ(list->Count(), 1);
  EXPECT_EQ(list->actions[0].priority, 30);
  // The effect keeps its default value, which raises the wolf's maximum from 10 to 11.
  EXPECT_TRUE(list->actions[0].execute());
  EXPECT_EQ(HealthOf(wolf)->HealthMax(), 11);
  EXPECT_TRUE(UsedUp(both));
}

TEST_F(VitalProposalsTest, ActionPointsAreProposedOnACoinTossOnlyWhenTheWholeGainFits) {
  auto* charge = Item<effects::RestoreActionPoints>(thinking);
  struct Case {
    int points;
    std::vector<int> toss;
    const char* event;
    int priority;
  };
  // The gain is 3 points. From 2 it reaches 5 and fits, so the toss decides: 1 proposes, 0 does
  // not. From 3 it would reach 6, so nothing is proposed and no toss is drawn. An attack rates the
  // gain at 75, the other events at 25.
  for (Case c : {Case{2, {1}, "AttackAction", 75}, Case{2, {1}, "DefenseAction", 25},
                 Case{2, {1}, "BoringAction", 25}, Case{2, {0}, "AttackAction", 0},
                 Case{3, {}, "AttackAction", 0}, Case{5, {}, "BoringAction", 0}}) {
    SCOPED_TRACE(std::to_string(c.points) + " " + c.event);
    // SetPoints spends the difference, so raising the points from 3 to 5 spends -2.
    SetPoints(goblin, c.points);
    draws.ints.assign(c.toss.begin(), c.toss.end());
    EXPECT_EQ(Proposed(c.event), c.priority);
  }
  SetPoints(goblin, 1);
  draws.ints = {1};
  ASSERT_EQ(Proposed("DefenseAction"), 25);
  // The whole gain arrives at once: 1 + 3 = 4.
  EXPECT_TRUE(last->actions[0].execute());
  EXPECT_EQ(CharacterOf(goblin)->ActionPoints(), 4);
  EXPECT_TRUE(UsedUp(charge));
}

}  // namespace
