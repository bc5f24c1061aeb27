/*
 * Checks how characters react to blows and to destroyed elements on a real board, not through
 * isolated calls. A test places characters on the shared grid, lands a blow with Hit or sends an
 * event through manager, then reads goals, health, remembered sources or the fixture's journals.
 * Those journals, run.played and bubbles, grow through the whole test, so a later expectation also
 * covers what earlier steps added.
 */
#include <algorithm>

#include "turn/ai/KillSomethingGoal.h"
#include "turn/traits/DamageSourcesMemorizer.h"
#include "turn/traits/Guard.h"
#include "turn/traits/InjuredWhenElementDestroyed.h"
#include "turn/traits/TraitFixture.h"

using namespace turntest;

namespace {

class GuardTest : public TraitTest {
 protected:
  world::GridWorld* grid = Board(6, 8);

  // The sound and icon are set after the component is added, and the tests look for these exact
  // strings in run.played and bubbles.
  world::InGameEntity* GuardAt(int col, int row) {
    auto* guard = Villager(grid, col, row, {"village_Guard", 1, 4, false, true});
    auto* duty = guard->object()->addComponent<turn::Guard>();
    duty->sound = Clip("Whistle");
    duty->icon = "BubbleAlarm";
    return guard;
  }
  // A guard without the goal component counts as not hunting, so a true answer needs both the goal
  // and the right target in it.
  static bool Hunts(world::InGameEntity* guard, world::InGameEntity* target) {
    auto* goal = guard->object()->getComponent<turn::KillSomethingGoal>();
    return goal && goal->Targets(target);
  }
  // A bubble writes a line each time one of its icons is set, so a single thought can leave
  // several lines; callers read back() for its finished look.
  Journal ThinkBubbles() const {
    Journal think;
    for (const auto& line : bubbles)
      if (line.rfind("ThinkBubble", 0) == 0) think.push_back(line);
    return think;
  }
};

TEST_F(GuardTest, AGuardWhoSeesTheHeroStrikeAVillagerHuntsHimAndCallsItOutOnce) {
  auto* hero = Hero(grid, 2, 5);
  CharacterOf(hero)->portrait = "hero_face";
  auto* villager = Computer(grid, 2, 4, {"village_Peasant", 1, 5, false, true});
  auto* guard = GuardAt(2, 1);

  Hit(hero, villager, 1);
  EXPECT_TRUE(Hunts(guard, hero));
  EXPECT_EQ(run.played, Journal{"Whistle"});
  EXPECT_EQ(bubbles, Journal{"SpeakBubble BubbleAlarm"});
  // The two waits bracket the delay: no thought after 1.4, one by 1.6.
  driver.runFor(1.4);
  EXPECT_TRUE(ThinkBubbles().empty());
  driver.runFor(0.2);
  ASSERT_FALSE(ThinkBubbles().empty());
  EXPECT_EQ(ThinkBubbles().back(), "ThinkBubble hero_face/Cross");

  // A copy, so the second blow is compared with the state before it. The wait of 2 outlasts the
  // 1.6 above, which would let a late second thought show up.
  const auto seen = bubbles;
  Hit(hero, villager, 1);
  driver.runFor(2);
  EXPECT_EQ(run.played, Journal{"Whistle"});
  EXPECT_EQ(bubbles, seen);
}

TEST_F(GuardTest, AGuardLetsPassBlowsOnCreaturesWhatItCannotSeeAndItsOwnBlows) {
  auto* hero = Hero(grid, 5, 7);
  auto* guard = GuardAt(2, 1);
  auto* goblin = Computer(grid, 2, 3, {"forest_Goblin"});
  auto* farmer = Computer(grid, 2, 4, {"village_Farmer", 1, 9, false, true});
  // Out of the guard's sight: neither its rows nor its columns, nor next to it.
  auto* hidden = Computer(grid, 4, 6, {"village_Hidden", 1, 9, false, true});
  auto* brute = Computer(grid, 5, 5, {"village_Brute", 1, 9, false, true});
  // Goblin and farmer both stand in the guard's column 2, so sight cannot be what excuses the
  // first blow.
  const struct {
    const char* what;
    world::InGameEntity* attacker;
    world::InGameEntity* defender;
  } cases[] = {
      {"a blow on a creature", farmer, goblin},
      {"a blow it cannot see", brute, hidden},
      {"its own blow", guard, farmer},
      {"a blow on itself", farmer, guard},
  };
  for (const auto& c : cases) {
    Hit(c.attacker, c.defender, 1);
    EXPECT_FALSE(guard->object()->getComponent<turn::Guard>()->Pursues(c.attacker)) << c.what;
  }
  EXPECT_FALSE(guard->object()->getComponent<turn::Guard>()->Pursues(hero));
  EXPECT_TRUE(run.played.empty());
}

TEST_F(GuardTest, AGuardArrestsWhoeverItSeesDestroyAnElement) {
  auto* hero = Hero(grid, 3, 3);
  auto* guard = GuardAt(0, 3);
  auto* fence = Element(grid, 4, 3, false);
  // Attacker first, element second. All three stand on row 3, and the event is sent by hand, so
  // the fence itself stays on the board.
  world::EventArgs destroyed(hero, fence);
  manager->DispatchEvent("ElementDestroyed", &destroyed);
  EXPECT_TRUE(Hunts(guard, hero));
  EXPECT_EQ(run.played, Journal{"Whistle"});
}

TEST_F(GuardTest, AMemoryKeepsEachRealSourceOnceAndForgetsTheGoneAtTheNextStage) {
  auto* hero = Hero(grid, 5, 7);
  auto* victim = Computer(grid, 0, 0, {"village_Peasant", 1, 20, false, true});
  auto* memory = victim->object()->addComponent<turn::DamageSourcesMemorizer>();
  auto* wolf = Computer(grid, 3, 3, {"forest_Wolf"});
  auto* goblin = Computer(grid, 4, 4, {"forest_Goblin"});

  Hit(wolf, victim, 0);        // no real blow
  Hit(nullptr, victim, 2);     // nobody to remember
  Hit(goblin, victim, 1);
  Hit(hero, victim, 1);
  Hit(goblin, victim, 1);      // known already
  // Order follows the first real blow: the goblin's second one neither adds an entry nor moves it
  // behind the hero.
  EXPECT_EQ(memory->DamageSources(), (std::vector<world::InGameEntity*>{goblin, hero}));
  EXPECT_TRUE(memory->IsMemorized(goblin));
  EXPECT_FALSE(memory->IsMemorized(wolf));

  goblin->object()->destroy();
  // Completes the destroy() asked for above; the list is then read only after OnNewLevel.
  runtime.destroyPending();
  victim->FireEvent("OnNewLevel");
  EXPECT_EQ(memory->DamageSources(), (std::vector<world::InGameEntity*>{hero}));
}

TEST_F(GuardTest, ACharacterBoundToElementsIsHurtByWhoeverDestroysOneOfThem) {
  auto* hero = Hero(grid, 5, 7);
  auto* keeper = Computer(grid, 0, 0, {"village_Keeper", 1, 9, false, true});
  auto* bond = keeper->object()->addComponent<turn::InjuredWhenElementDestroyed>();
  bond->elementsId = {"village_Shrine"};
  bond->value = 3;
  auto* shrine = Element(grid, 2, 2, false);
  shrine->id = "village_Shrine";
  auto* rock = Element(grid, 3, 3, false);
  std::string types;
  // Notes the first damage type and whether the hero is the source, then returns false; the health
  // check below shows that the damage still lands.
  ScriptOf(keeper)->on["TakeDamage"] = [&](world::EventArgs* args) {
    auto* blow = args->get<world::DamageObject>(0);
    types = (blow->Types().empty() ? "" : blow->Types().front()) + (blow->Source() == hero ? " from the hero" : "");
    return false;
  };

  world::EventArgs rockGone(hero, rock);
  manager->DispatchEvent("ElementDestroyed", &rockGone);
  // The rock's id is not in elementsId, so health stays at 9; the shrine then costs value, 9 - 3 =
  // 6.
  EXPECT_EQ(HealthOf(keeper)->Health(), 9);
  world::EventArgs shrineGone(hero, shrine);
  manager->DispatchEvent("ElementDestroyed", &shrineGone);
  EXPECT_EQ(HealthOf(keeper)->Health(), 6);
  EXPECT_EQ(types, "Magical from the hero");
}

}  // namespace
