/*
 * Drives the hero through events, hits and direct calls on a test board, then compares his score,
 * counters, notifications and death with expected values. Calls that reach the controller are kept
 * as a journal, so a whole-journal comparison also catches an extra or a missing call. The death
 * tests share a fixture with a hero and a goblin; a scripted draw decides whether a lethal hit
 * ends the run or opens a revive offer, which is then accepted or declined. The hero's
 * notifications are static, so each test that connects to them disconnects before it ends.
 */
#include "turn/characters/Hero.h"

#include "support/ScriptedRandom.h"
#include "turn/TurnFixture.h"
#include "world/health/KillerArgument.h"

using namespace turntest;

namespace {

using HeroTest = TurnTest;

// Each row starts from a base of 15 on stage 1 and mostly moves one statistic. A turn costs 0.1,
// so 5 turns give 14.5, which rounds to 14, while 15 turns give 13.5, also 14; rounding halves up
// would make the first 15. Peaceful stages count more than in proportion: one adds 0.4 in the last
// row, but two lift 15 to 17. That last row sums to 107.95 and rounds to 108.
TEST_F(HeroTest, TheScoreWeighsTheRunsStatisticsAndRoundsHalvesToEven) {
  struct Case {
    const char* name;
    int stage, numBoss, enemies, worlds, discovery, turns, collectibles, pacific;
    int score;
  };
  for (const auto& c : std::vector<Case>{{"nothing on stage 1", 1, 0, 0, 0, 0, 0, 0, 0, 15},
                                         {"3 turns", 1, 0, 0, 0, 0, 3, 0, 0, 15},
                                         {"5 turns: 14.5", 1, 0, 0, 0, 0, 5, 0, 0, 14},
                                         {"15 turns: 13.5", 1, 0, 0, 0, 0, 15, 0, 0, 14},
                                         {"2 peaceful stages", 1, 0, 0, 0, 0, 0, 0, 2, 17},
                                         {"3 peaceful stages", 1, 0, 0, 0, 0, 0, 0, 3, 19},
                                         {"2 collectibles: 15.5", 1, 0, 0, 0, 0, 0, 2, 0, 16},
                                         {"everything: 108 - 1.2 + 0.75 + 0.4", 4, 1, 7, 2, 5, 12, 3, 1, 108}}) {
    auto* grid = Board();
    auto* hero = HeroOf(HeroAt(grid, 0, 3));
    game.stage = c.stage;
    game.numBoss = c.numBoss;
    hero->enemyKilledScore = c.enemies;
    hero->discoveredParallelWorlds = c.worlds;
    hero->discoveryPoints = c.discovery;
    hero->numTurns = c.turns;
    hero->collectiblePicked = c.collectibles;
    hero->pacificStages = c.pacific;
    EXPECT_EQ(hero->GetScore(), c.score) << c.name;
  }
}

// The counters do not all grow by the number sent: an enemy event carrying 1 adds 2 to the enemy
// score, while discovery points take their 3 as it is.
TEST_F(HeroTest, TheStatisticsFollowTheEventsThatReachTheHero) {
  auto* grid = Board();
  auto* entity = HeroAt(grid, 0, 3);
  auto* hero = HeroOf(entity);
  entity->FireEvent("IncreaseEnemyKilledScore", world::EventArgs(1));  // a threat-1 creature
  entity->FireEvent("InnocentKilled", world::EventArgs(1));
  entity->FireEvent("AddDiscoveryPoints", world::EventArgs(3));
  entity->FireEvent("AddDiscoveredParallelWorld");
  entity->FireEvent("AddCollectiblePicked");
  entity->FireEvent("TurnStart");
  // Stage 1 left without a blow, stage 2 left after one, stage 3 where the run ends.
  entity->FireEvent("OnNewLevel");
  // The hero is the attacker here, and this single blow spoils stage 2. Of the two OnNewLevel
  // events only the first then counts as peaceful, which is why pacificStages ends at 1.
  Hit(entity, Computer(grid, 0, 0, {"forest_Goblin", 1, 5}), 1);
  entity->FireEvent("OnNewLevel");
  EXPECT_EQ(hero->enemyKilledScore, 2);
  EXPECT_EQ(hero->innocentKilled, 1);
  EXPECT_EQ(hero->discoveryPoints, 3);
  EXPECT_EQ(hero->discoveredParallelWorlds, 1);
  EXPECT_EQ(hero->collectiblePicked, 1);
  EXPECT_EQ(hero->numTurns, 1);
  EXPECT_EQ(hero->pacificStages, 1);
}

TEST_F(HeroTest, TheSkipTurnPromptIsAskedForAtTheTurnStartsOfStagesTwoAndFour) {
  auto* entity = HeroAt(Board(), 0, 3);
  controller.controller = false;  // keeps the health prompt out of the calls
  for (int stage = 1; stage <= 5; ++stage) {
    // Clearing per stage lets the comparison below cover the whole journal, so stages 1, 3 and 5
    // must record no call at all.
    controller.calls.clear();
    game.stage = stage;
    entity->FireEvent("TurnStart");
    EXPECT_EQ(controller.calls, stage == 2 || stage == 4 ? Journal{"Tutorial SkipTurn"} : Journal{}) << stage;
  }
}

// The spell caster as the interface sees it.
struct SpellCaster : world::GameComponent, turn::ManaSource {
  // Fixed values let the test tell the mana read from this component, 3/7, from the mana carried
  // by an event, 2/7.
  int Mana() const override { return 3; }
  int ManaMax() const override { return 7; }
  bool OnEvent(const std::string&, world::EventArgs*) override { return false; }
};

TEST_F(HeroTest, BoardEventsBecomeTheNotificationsTheInterfaceListensTo) {
  auto* grid = Board();
  auto* entity = HeroAt(grid, 0, 3, 3, 5);
  entity->object()->addComponent<SpellCaster>();
  std::vector<std::string> heard;
  std::vector<engine::ConnectionId> ids;
  auto pair = [&](const char* what) {
    // The inner lambda outlives this call, so it copies the pointer to the literal and refers only
    // to the list, which lives until the test ends.
    return [&heard, what](int value, int max) {
      heard.push_back(std::string(what) + " " + std::to_string(value) + "/" + std::to_string(max));
    };
  };
  ids.push_back(turn::Hero::OnHealthPointsChange.connect(pair("health")));
  ids.push_back(turn::Hero::OnManaChange.connect(pair("mana")));
  driver.step();  // the hero's first frame tells his mana
  // The notification repeats the numbers of the event: 2/7 is heard although the component still
  // reports 3.
  entity->FireEvent("ManaChange", world::EventArgs(2, 7));
  ids.push_back(turn::Hero::OnActionPointsUsed.connect([&] { heard.push_back("used"); }));
  ids.push_back(turn::Hero::OnCoinsUpdate.connect([&] { heard.push_back("coins"); }));
  ids.push_back(turn::Hero::OnTurnEnd.connect([&] { heard.push_back("turn end"); }));
  // The hero starts with 5 health, so a hit of 2 without an attacker must be told as 3/5.
  Hit(nullptr, entity, 2);
  CharacterOf(entity)->UseActionPoints(1);
  entity->FireEvent("GainCoins", world::EventArgs(2));
  entity->FireEvent("PickUpCoin");
  entity->FireEvent("TurnEnd");
  EXPECT_EQ(heard, (std::vector<std::string>{"mana 3/7", "mana 2/7", "health 3/5", "used", "coins", "coins",
                                              "turn end"}));
  // Both coin events notify the interface, yet the coin tutorial is requested once.
  EXPECT_EQ(controller.calls, (Journal{"Tutorial HealthAndMana", "Tutorial Coins"}));
  // The lambdas refer to locals of this test, so a connection left on a static signal would be
  // called with dangling references by a later test. The indexes follow the order in which the
  // connections were added.
  turn::Hero::OnHealthPointsChange.disconnect(ids[0]);
  turn::Hero::OnManaChange.disconnect(ids[1]);
  turn::Hero::OnActionPointsUsed.disconnect(ids[2]);
  turn::Hero::OnCoinsUpdate.disconnect(ids[3]);
  turn::Hero::OnTurnEnd.disconnect(ids[4]);
}

// The goblin stands one row above the hero, so ActionDown walks into him. The attack event carries
// the attacker first and the target second.
TEST_F(HeroTest, ACharacterWalkingIntoTheHeroAttacksHimUnlessSomethingReacts) {
  auto* grid = Board();
  auto* hero = HeroAt(grid, 0, 1);
  auto* goblin = Computer(grid, 0, 0, {"forest_Goblin"});
  world::Entity* attacked = nullptr;
  ScriptOf(goblin)->on["MeleeAttack"] = [&](world::EventArgs* args) {
    EXPECT_EQ(args->get<world::Entity>(0), goblin);
    attacked = args->get<world::Entity>(1);
    return true;
  };
  EXPECT_TRUE(goblin->FireEvent("ActionDown"));
  EXPECT_EQ(attacked, hero);
  // Without this reset the pointer from the first attack would still be there and hide the absence
  // of a second one.
  attacked = nullptr;
  // A true answer from the hero's script settles the meeting: ActionDown still returns true, but
  // no MeleeAttack reaches the goblin.
  ScriptOf(hero)->on["OnInteraction"] = [](world::EventArgs*) { return true; };
  EXPECT_TRUE(goblin->FireEvent("ActionDown"));
  EXPECT_EQ(attacked, nullptr);
}

// Gives each death test a hero with 2 action points and 4 health, and a goblin that can be named
// as his killer. The journal is emptied last, so a test sees only what the death itself causes.
class HeroDeathTest : public HeroTest {
 protected:
  world::InGameEntity* hero = nullptr;
  world::InGameEntity* goblin = nullptr;
  void SetUp() override {
    auto* grid = Board();
    hero = HeroAt(grid, 0, 3, 2, 4);
    goblin = Computer(grid, 0, 0, {"forest_Goblin"});
    controller.controller = false;  // keeps the health prompt out of the journal
    controller.calls.clear();
  }
  void Die(world::InGameEntity* killer = nullptr, const std::string& types = "Physical") {
    Hit(killer, hero, 99, types);
  }
};

// The offer needs a hero who is alive, no storm showing, no earlier revive, a killer other than
// the storm, and then a draw below 60 out of 100: 59 offers, 60 does not. The first four
// conditions are settled before the draw, so those rows script no number.
TEST_F(HeroDeathTest, TheDeathIsFinalOrAReviveIsOfferedWithItsDraw) {
  struct Case {
    const char* name;
    bool dead, storm, resurrected;
    const char* types;
    std::deque<int> draws;
    bool offered;
  };
  for (const auto& c : std::vector<Case>{{"already dead", true, false, false, "Physical", {}, false},
                                         {"the storm shows", false, true, false, "Physical", {}, false},
                                         {"revived once already", false, false, true, "Physical", {}, false},
                                         {"killed by the storm", false, false, false, "Storm", {}, false},
                                         {"draw 60", false, false, false, "Physical", {60}, false},
                                         {"draw 59", false, false, false, "Physical", {59}, true},
                                         {"draw 0", false, false, false, "Physical", {0}, true}}) {
    // The test framework has already run this once; calling it again gives each row a new hero,
    // since a death changes him for good.
    SetUp();
    testsupport::ScriptedRandom random;
    random.ints = c.draws;
    HeroOf(hero)->isDead = c.dead;
    HeroOf(hero)->isResurrected = c.resurrected;
    controller.storm = c.storm;
    Die(nullptr, c.types);
    if (c.offered) {
      EXPECT_EQ(controller.calls, (Journal{"ReviveScreen " + std::string(c.types == std::string("Storm") ? "Storm" : "???")})) << c.name;
      EXPECT_TRUE(world::GameData::reviveMenuIsOpen) << c.name;
      EXPECT_FALSE(hero->object()->activeSelf()) << c.name;
      EXPECT_TRUE(HeroOf(hero)->isResurrected) << c.name;
    } else {
      Journal expected;
      // A hero already dead brings no second GameOver, so his expected journal stays empty.
      if (!c.dead) expected = {"GameOver " + std::string(c.types == std::string("Storm") ? "Storm" : "???")};
      EXPECT_EQ(controller.calls, expected) << c.name;
      EXPECT_FALSE(world::GameData::reviveMenuIsOpen) << c.name;
    }
    EXPECT_TRUE(hero->TurnLocked()) << c.name;
    // The bound stays 0 when no number was asked for, which proves that the excluded cases are
    // decided without drawing.
    EXPECT_EQ(random.lastIntBound, c.draws.empty() ? 0 : 100) << c.name;
    // The cleared scene takes the manager with it, so a new one must exist before the next SetUp
    // places characters. GameData is static and would otherwise carry one row's state into the
    // next.
    runtime.clearScene();
    manager = engine::Object::create("Characters")->addComponent<turn::CharactersManager>();
    world::GameData::Reset();
    controller.storm = false;
  }
}

// The draw of 99 is not below 60, so the death is final at once. Calling Death again must neither
// notify nor report a second time.
TEST_F(HeroDeathTest, TheFinalDeathEndsTheRunOnceAndTakesTheHeroOffTheBoard) {
  int deaths = 0;
  auto connection = turn::Hero::OnHeroDeath.connect([&] { ++deaths; });
  testsupport::ScriptedRandom random;
  random.ints = {99};
  Die(goblin);
  world::EntitySimpleStruct killer(goblin, {});
  HeroOf(hero)->Death(killer);  // a second death changes nothing
  EXPECT_EQ(deaths, 1);
  EXPECT_EQ(controller.calls, (Journal{"GameOver forest_Goblin"}));
  EXPECT_FALSE(hero->object()->activeSelf());
  // The hero still knows his last square, but the square no longer holds him, so others can use
  // it.
  EXPECT_EQ(hero->CurrentSquare()->Character(), nullptr);
  turn::Hero::OnHeroDeath.disconnect(connection);
}

// A draw of 10 opens the offer. While it is open, another BeforeDeath adds no second screen;
// declining then goes straight to the final death and needs no new draw, as only one was scripted.
TEST_F(HeroDeathTest, ARefusedReviveIsTheFinalDeath) {
  testsupport::ScriptedRandom random;
  random.ints = {10};
  Die(goblin);
  world::EntitySimpleStruct killer(goblin, {});
  HeroOf(hero)->BeforeDeath(killer);  // nothing while the offer is open
  EXPECT_EQ(controller.calls, (Journal{"ReviveScreen forest_Goblin"}));
  HeroOf(hero)->DeclineRevive(killer);
  EXPECT_FALSE(world::GameData::reviveMenuIsOpen);
  EXPECT_EQ(controller.calls, (Journal{"ReviveScreen forest_Goblin", "GameOver forest_Goblin"}));
}

// Half of 4 health is 2, and the one action point left before the death is kept rather than
// refilled. The controller is asked whether it is the hero's turn and is then told to start
// exactly one new turn.
TEST_F(HeroDeathTest, AReviveBringsBackHalfTheHealthAndTheTurnGoesOnOnce) {
  testsupport::ScriptedRandom random;
  random.ints = {10};
  CharacterOf(hero)->UseActionPoints(1);  // one left
  Die(goblin);
  controller.calls.clear();
  HeroOf(hero)->Revive();
  EXPECT_TRUE(hero->object()->activeSelf());
  EXPECT_EQ(HealthOf(hero)->Health(), 2);
  EXPECT_FALSE(world::GameData::reviveMenuIsOpen);
  EXPECT_FALSE(hero->TurnLocked());
  EXPECT_EQ(CharacterOf(hero)->ActionPoints(), 1);
  EXPECT_EQ(controller.calls, (Journal{"IsHeroTurn", "NewTurn"}));
}

// Reviving during the computer's turn must not start a turn at once, or a second would follow when
// that turn ends. Revive therefore leaves the journal empty here, and the single NewTurn comes
// from the controller's answer to EndIATurn.
TEST_F(HeroDeathTest, AReviveDuringTheComputerTurnThatKilledHimStartsOneTurnWhenThatTurnEnds) {
  testsupport::ScriptedRandom random;
  random.ints = {10};
  // The goblin kills the hero, then walks away: the computer turn is still playing.
  ScriptOf(goblin)->on["Play"] = [&](world::EventArgs*) {
    Hit(goblin, hero, 99);
    return goblin->MoveToSquare(goblin->CurrentSquare()->SquareRight(), 1);
  };
  controller.onEndIATurn = [&] { controller.NewTurn(); };  // what the controller does
  manager->PlayTurn();
  // The goblin's walk takes several frames, which keeps the computer's turn open. Were it already
  // over, the rest of the test would cover the ordinary revive instead.
  ASSERT_TRUE(manager->IsPlayingTurn());
  ASSERT_EQ(controller.calls, (Journal{"ReviveScreen forest_Goblin"}));
  controller.calls.clear();

  HeroOf(hero)->Revive();
  EXPECT_TRUE(controller.calls.empty());
  ASSERT_TRUE(driver.runUntil([&] { return !manager->IsPlayingTurn(); }, 3, "the end of the computer turn"));
  EXPECT_EQ(controller.calls, (Journal{"EndIATurn", "NewTurn"}));
}

}  // namespace
