/*
 * Checks what happens when one character bumps into another: the one bumped receives Interaction
 * with the actor as argument, and the outcome shows as an event sent back to the actor. Scripted
 * draws fix the chance, and the number of draws used is checked too. An answer from the bumped
 * character comes before any of this and prevents the fight.
 */
#include <deque>

#include "support/ScriptedRandom.h"
#include "turn/TurnFixture.h"
#include "turn/ai/KillSomethingGoal.h"

namespace turntest {
namespace {

class PNJTest : public TurnTest {
 protected:
  testsupport::ScriptedRandom draws;
  world::GridWorld* grid = Board();
};

// The chance is 50 / 10 = 5 for an ordinary actor and 50 / 20 = 2.5 for one that spares humans and
// meets a human. The draw must be strictly below it: 2.49 attacks, 2.5 gives way. Hero, friend and
// hunter are decided without a draw, so their lists are empty.
TEST_F(PNJTest, ABumpAttacksOrGivesWayByWhoBumpsAndTheChanceOfAggressivity) {
  enum class Actor { Hero, Friend, SparesHumans, Targets, Other };
  const struct {
    const char* name;
    Actor actor;
    bool human;  // the bumped character
    std::deque<float> draws;
    bool attacks;
  } cases[] = {
      {"the hero always strikes", Actor::Hero, false, {}, true},
      {"a friend gives way", Actor::Friend, false, {}, false},
      {"sparing humans: below 50 / 20", Actor::SparesHumans, true, {2.49f}, true},
      {"sparing humans: at 50 / 20", Actor::SparesHumans, true, {2.5f}, false},
      {"sparing humans, bumping a creature: the ordinary chance", Actor::SparesHumans, false, {4.9f}, true},
      {"a hunter strikes its target", Actor::Targets, false, {}, true},
      {"anyone else: below 50 / 10", Actor::Other, false, {4.99f}, true},
      {"anyone else: at 50 / 10", Actor::Other, false, {5.0f}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    journal.clear();
    Sheet bumpedSheet{"test_Bumped"};
    bumpedSheet.human = c.human;
    bumpedSheet.creature = !c.human;
    auto* bumped = Computer(grid, 1, 1, bumpedSheet);
    world::InGameEntity* actor = c.actor == Actor::Hero ? HeroAt(grid, 1, 2) : Computer(grid, 1, 2, {"test_Actor"});
    auto* actorPnj = actor->object()->getComponent<turn::PNJ>();
    if (c.actor == Actor::Friend) actorPnj->friendlyTypes = {"test_Bumped"};
    if (c.actor == Actor::SparesHumans) actor->object()->addComponent<turn::KillSomethingGoal>()->attackCreatures = true;
    if (c.actor == Actor::Targets) actor->object()->addComponent<turn::KillSomethingGoal>()->AddTarget(bumped);
    ScriptOf(actor)->on["MeleeAttack"] = [](world::EventArgs*) { return true; };
    draws.floats = c.draws;
    // The random source is shared by the rows, so its counter must restart for each.
    draws.floatDraws = 0;
    journal.clear();

    const bool answer = bumped->FireEvent("Interaction", world::EventArgs(actor));

    EXPECT_EQ(answer, c.attacks);
    // The actor gets exactly one of two events: MeleeAttack, or CheckCharacterSquare when it gives
    // way.
    const Journal expected{c.attacks ? actor->Id() + ":MeleeAttack" : actor->Id() + ":CheckCharacterSquare"};
    EXPECT_EQ(Only(actor->Id() + ":"), expected);
    EXPECT_EQ(draws.floatDraws, static_cast<int>(c.draws.size())) << "the chance is drawn only when it decides";
    // Both leave the manager's list before they are destroyed, and the pending destruction runs
    // before the next row reuses the same two squares.
    manager->RemoveIACharacter(bumped);
    manager->RemoveIACharacter(actor);
    bumped->Destroy();
    actor->Destroy();
    runtime.destroyPending();
  }
}

// The hero normally always strikes, so his empty journal can only come from the merchant's answer.
// Interaction returns false, as it does when no attack takes place.
TEST_F(PNJTest, ACharacterAnsweringTheApproachIsNotFought) {
  auto* merchant = Computer(grid, 1, 1, {"test_Merchant"});
  ScriptOf(merchant)->on["OnInteraction"] = [](world::EventArgs*) { return true; };
  auto* hero = HeroAt(grid, 1, 2);
  journal.clear();
  EXPECT_FALSE(merchant->FireEvent("Interaction", world::EventArgs(hero)));
  EXPECT_EQ(Only("base_Hero:"), Journal{});
}

}  // namespace
}  // namespace turntest
