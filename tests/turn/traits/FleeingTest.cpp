/*
 * Follows characters that flee or wander: fear on seeing a monster sets a goal on the top row or
 * at an exit, and a runaway who gets to the top leaves the board and fades out. The goal is a
 * GoToGoal component added to the character, so its presence shows whether he is on his way. Some
 * tests play whole turns, while others send TurnStart directly to one trait so that the scripted
 * draws reach just that code. Sounds and speech bubbles are checked in their journals.
 */
#include <algorithm>

#include "support/ScriptedRandom.h"
#include "turn/ai/GoToGoal.h"
#include "turn/traits/CanRunAway.h"
#include "turn/traits/Fearful.h"
#include "turn/traits/Pilgrim.h"
#include "turn/traits/TraitFixture.h"
#include "world/portal/Exit.h"

using namespace turntest;

namespace {

// Sees whoever it is asked about, without a draw.
struct OpenEyes : world::GameComponent {
  bool OnEvent(const std::string& eventId, world::EventArgs* args) override {
    // A list whose priorities are all 0 takes its first entry without a draw, so looking around
    // does not use up numbers scripted for the choice of route.
    if (eventId == "SeeAction") args->get<turn::WeightedActionList>(0)->Add({0, [] { return true; }});
    return false;
  }
};

class FleeingTest : public TraitTest {
 protected:
  world::GridWorld* grid = Board(6, 8);

  // Sets the fear to creatures and not humans, so goblins and wolves frighten while villagers do
  // not.
  turn::Fearful* Fearful(world::InGameEntity* e) {
    auto* fear = e->object()->addComponent<turn::Fearful>();
    fear->isAfraidOfCreatures = true;
    fear->isAfraidOfHumans = false;
    fear->sound = Clip("Scream");
    return fear;
  }
  turn::CanRunAway* Runaway(world::InGameEntity* e) {
    auto* runaway = e->object()->addComponent<turn::CanRunAway>();
    runaway->bubbleIcon = "BubbleRun";
    runaway->runAwaySound = Clip("RunAway");
    return runaway;
  }
  // Tells whether the character still takes part in the computer's turns.
  bool Listed(world::InGameEntity* e) const {
    const auto& listed = manager->IACharacters();
    return std::find(listed.begin(), listed.end(), e) != listed.end();
  }
  static int Count(const Journal& journal, const std::string& line) {
    return static_cast<int>(std::count(journal.begin(), journal.end(), line));
  }
};

TEST_F(FleeingTest, AVillagerWhoSeesAMonsterRunsOffTheTopAndFadesAwayUncounted) {
  Hero(grid, 5, 7);
  auto* villager = Villager(grid, 2, 4, {"village_Peasant", 1, 3, false, true});
  Fearful(villager);
  auto* runaway = Runaway(villager);
  Computer(grid, 2, 6, {"forest_Goblin"});
  // A handle turns empty once the object is destroyed, which ends the fade loop below; the raw
  // villager pointer could not show that.
  engine::Handle<engine::Object> body(villager->object());

  ASSERT_TRUE(PlayTurnsUntil([&] { return runaway->IsLeaving(); }, 40));
  EXPECT_EQ(Count(run.played, "Scream"), 1);
  EXPECT_EQ(Count(run.played, "RunAway"), 1);
  EXPECT_EQ(Count(bubbles, "SpeakBubble Exclamation"), 1);
  EXPECT_EQ(Count(bubbles, "SpeakBubble BubbleRun"), 1);
  // He is out of the turn order and off the squares as soon as he starts leaving, although his
  // object lives on for the fade.
  EXPECT_FALSE(Listed(villager));
  for (auto* square : grid->Squares()) EXPECT_NE(square->Character(), villager);

  // The fade: 67 frames from fully opaque, 0.015 less each, then the villager is gone.
  auto* sprite = villager->object()->addComponent<engine::SpriteRenderer>();
  int frames = 0;
  // The limit of 100 makes a fade that does not finish fail the test instead of hanging it.
  while (body && frames < 100) {
    driver.step();
    ++frames;
    // After 66 frames the alpha is 1 - 0.99 = 0.01; the 67th would take it below 0, and the object
    // goes on that frame.
    if (body && frames == 66) {
      EXPECT_NEAR(sprite->color.a, 1.0f - 0.015f * 66, 1e-4);
    }
  }
  EXPECT_EQ(frames, turn::CanRunAway::kFadeFrames);
  EXPECT_FALSE(body);
  // Running away is not a kill: no runic points are given and no destroyed creature is reported.
  for (const auto& call : controller.calls) {
    EXPECT_EQ(call.rfind("RunicPoints", 0), std::string::npos) << call;
    EXPECT_NE(call, "CreatureDestroyed");
  }
}

TEST_F(FleeingTest, TheTopRowOfAWorldAndTheHeroNeverRunAway) {
  auto* hero = Hero(grid, 2, 0);
  auto* heroRunaway = Runaway(hero);
  auto* world = testsupport::ForestBoard(5, 4);
  auto* visitor = Computer(world, 1, 0, {"forest_Visitor"});
  auto* visitorRunaway = Runaway(visitor);

  // Both stand on row 0 when their turn ends, the place where a villager on the main board would
  // leave.
  for (auto* e : {hero, visitor}) e->FireEvent("TurnEnd");
  // 80 frames is longer than the 67 of a full fade, so a wrongly started escape would have run to
  // its end by now.
  driver.step(80);
  EXPECT_FALSE(heroRunaway->IsLeaving());
  EXPECT_FALSE(visitorRunaway->IsLeaving());
  EXPECT_EQ(grid->Square(2, 0)->Character(), hero);
  EXPECT_EQ(world->Square(1, 0)->Character(), visitor);
  EXPECT_TRUE(run.played.empty());
}

TEST_F(FleeingTest, TwoMonstersInOneTurnGiveOneCryAndOneWayUpDrawnAmongTheNearest) {
  Hero(grid, 5, 7);
  auto* villager = Computer(grid, 2, 3, {"village_Peasant", 1, 3, false, true});
  villager->object()->addComponent<OpenEyes>();
  villager->object()->addComponent<turn::Speaker>();
  auto* fear = Fearful(villager);
  // Without this blocker (2, 0) would be the single nearest top square and there would be no tie
  // to draw.
  Element(grid, 2, 0, true);  // straight up is blocked: (1, 0) and (3, 0) are as near
  Computer(grid, 2, 5, {"forest_Goblin"});
  Computer(grid, 4, 3, {"forest_Wolf"});
  Computer(grid, 0, 3, {"village_Farmer", 1, 3, false, true});  // a human: not feared here

  // Goblin and wolf each cause a draw, and the second replaces the first's choice: a last draw of
  // 1 leads to column 1, and 0 to column 3, whatever came before.
  const struct {
    int firstTie, secondTie, column;
  } cases[] = {{1, 1, 1}, {0, 1, 1}, {1, 0, 3}};  // each sight draws the way anew
  for (const auto& c : cases) {
    // The goal of the previous case is removed first, so the one found afterwards was set by this
    // case's draws.
    if (auto* old = villager->object()->getComponent<turn::GoToGoal>()) old->destroy();
    runtime.destroyPending();
    testsupport::ScriptedRandom random;
    random.ints = {c.firstTie, c.secondTie};
    fear->OnEvent("TurnStart", nullptr);
    auto* goal = villager->object()->getComponent<turn::GoToGoal>();
    ASSERT_TRUE(goal);
    EXPECT_TRUE(goal->aggressivenessEnabled);
    ASSERT_TRUE(goal->Target());
    EXPECT_EQ(goal->Target()->RowIndex(), 0);
    EXPECT_EQ(goal->Target()->ColumnIndex(), c.column) << c.firstTie << c.secondTie;
  }
  // Three turn starts with two monsters in sight each time still give one scream and one bubble,
  // because the cry is remembered on the component.
  EXPECT_TRUE(fear->HasMadeSound());
  EXPECT_EQ(run.played, Journal{"Scream"});
  EXPECT_EQ(bubbles, Journal{"SpeakBubble Exclamation"});
}

TEST_F(FleeingTest, InAWorldTheFearfulHeadForAnExitInsteadOfTheTopRow) {
  auto* world = testsupport::ForestBoard(5, 4);
  auto* visitor = Computer(world, 1, 3, {"village_Peasant", 1, 3, false, true});
  visitor->object()->addComponent<OpenEyes>();
  auto* fear = Fearful(visitor);
  Computer(world, 3, 3, {"forest_Goblin"});
  // Board order goes row by row, so this exit on row 1 comes before the one on row 2, although it
  // was not placed at a lower column. Draw 1 therefore means (0, 2).
  Element(world, 2, 1, false)->object()->addComponent<world::Exit>();
  Element(world, 0, 2, false)->object()->addComponent<world::Exit>();

  testsupport::ScriptedRandom random;
  random.ints = {1};  // the second of the two exits, in board order
  fear->OnEvent("TurnStart", nullptr);
  auto* goal = visitor->object()->getComponent<turn::GoToGoal>();
  ASSERT_TRUE(goal);
  EXPECT_EQ(goal->Target(), world->Square(0, 2));
}

TEST_F(FleeingTest, APilgrimSetsOffOnceInThreeTurnsWhenNotWalkingAlready) {
  auto* pilgrim = Computer(grid, 2, 3, {"village_Pilgrim", 1, 3, false, true});
  auto* habit = pilgrim->object()->addComponent<turn::Pilgrim>();
  auto goal = [&] { return pilgrim->object()->getComponent<turn::GoToGoal>(); };
  {
    testsupport::ScriptedRandom random;
    // Each turn start uses two numbers: 99 then 0, and 2 then 2. The first passes the probability
    // check both times; the second sends him off on a 1, so 0 and 2 keep him at home.
    random.ints = {99, 0, 2, 2};  // below 100: the 1-in-3 draw says no, twice
    habit->OnEvent("TurnStart", nullptr);
    habit->OnEvent("TurnStart", nullptr);
  }
  EXPECT_FALSE(goal());
  {
    testsupport::ScriptedRandom random;
    // 0 passes the probability check, 1 says go, and 17 is the index of the destination among the
    // grid's squares.
    random.ints = {0, 1, 17};
    habit->OnEvent("TurnStart", nullptr);
  }
  ASSERT_TRUE(goal());
  EXPECT_EQ(goal()->Target(), grid->Squares()[17]);
  {
    testsupport::ScriptedRandom random;
    random.ints = {5};  // already walking: no further draw
    habit->OnEvent("TurnStart", nullptr);
  }
  // With a probability of 40 the draws 0 to 39 pass, so 40 is the first that fails.
  habit->probability = 40;
  // The old goal has to be gone completely, or he would count as already walking and the final
  // check would find it.
  goal()->destroy();
  runtime.destroyPending();
  {
    testsupport::ScriptedRandom random;
    random.ints = {40};  // not below the probability
    habit->OnEvent("TurnStart", nullptr);
  }
  EXPECT_FALSE(goal());
}

}  // namespace
