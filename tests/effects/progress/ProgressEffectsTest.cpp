/*
 * Checks what the progress effects report to the games service, the saved scores and the hero when
 * a run is won, a creature dies or something is looked at. The tests attach an effect to a board
 * entity, raise the event it listens for, and then read the recorded service calls or the hero's
 * own counters. Winning is also followed over time, because the victory screen comes some while
 * after the event. The fixture changes process-wide settings and hooks, which its destructor has
 * to undo.
 */
#include "effects/elements/BreakableElement.h"
#include "effects/elements/DestroyableElement.h"
#include "effects/economy/EconomyFixture.h"
#include "effects/progress/AddDiscoveryPoints.h"
#include "effects/progress/FinishGame.h"
#include "effects/progress/IncrementHeroAchievement.h"
#include "effects/progress/UnlockHeroAchievement.h"
#include "engine/platform/RecordingGamesService.h"
#include "services/ServicesConfig.h"
#include "services/save/HeroesScoreSaveHelper.h"
#include "support/TempDataFolder.h"
#include "turn/InterfaceHooks.h"

namespace economytest {
namespace {

using Calls = std::vector<std::string>;

class ProgressTest : public EconomyTest {
 protected:
  // Base and members are built before this body runs, so the temporary folder already exists when
  // the configuration is reloaded. The victory hook captures this fixture in order to count the
  // screens.
  ProgressTest() {
    services::ServicesConfig::Reload();
    service.signedIn = true;
    turn::InterfaceHooks::ShowEndGameVictory = [this] { ++victoryScreens; };
    world::GameData::greenChestRemaining = 2;
  }
  // The hook holds a pointer to this fixture, so it must be removed before the fixture is gone.
  // The content folder is set back before the reload, so that the reload works from the restored
  // setting.
  ~ProgressTest() override {
    turn::InterfaceHooks::Reset();
    engine::ContentFolder::set("");
    services::ServicesConfig::Reload();
  }

  // A chest above the hero that ends the run when it is broken open.
  world::InGameEntity* FinalChest() {
    auto* node = engine::Object::create("base_FinalChest");
    auto* chest = node->addComponent<world::InGameEntity>();
    chest->id = "base_FinalChest";
    chest->isWalkable = false;
    node->addComponent<effects::BreakableElement>();
    node->addComponent<effects::DestroyableElement>();
    // Breaking the chest raises Destroy on it, which is how the hero's blow turns into a win.
    node->addComponent<effects::FinishGame>()->listenEvents = {"Destroy"};
    EXPECT_TRUE(grid->PlaceInGameEntity(grid->Square(0, 2), chest));
    return chest;
  }
  // Matches any part of a recorded call, so a test can name an achievement by its ending, or an id
  // together with its step count.
  Calls ServiceCallsWith(const std::string& part) const {
    Calls found;
    for (const auto& call : service.calls)
      if (call.find(part) != std::string::npos) found.push_back(call);
    return found;
  }
  bool Said(const std::string& call) const {
    return std::find(controller.calls.begin(), controller.calls.end(), call) != controller.calls.end();
  }

  testsupport::TempDataFolder folder;
  engine::RecordingGamesService service;
  int victoryScreens = 0;
};

// The chest goes at the end of the very step that won the run: the victory must outlive it.
TEST_F(ProgressTest, BreakingTheFinalChestWinsTheRunWithTheScoreSavedBeforeTheVictoryScreen) {
  HeroOf(hero)->enemyKilledScore = 40;
  // Read before the win, as the number that both the saved score and the service report must show.
  const int score = HeroOf(hero)->GetScore();
  // A handle turns false once its object is destroyed, so the chest can still be asked about after
  // it is gone.
  engine::Handle<world::InGameEntity> chest(FinalChest());

  EXPECT_TRUE(hero->FireEvent("ActionUp"));
  EXPECT_TRUE(Said("NotHeroTurn")) << "the hero acts no more";
  EXPECT_EQ(services::HeroesScoreSaveHelper::BestScore("base_Hero"), score);
  EXPECT_EQ(ServiceCallsWith("ReportScore(" + std::to_string(score)).size(), 1u);
  EXPECT_EQ(ServiceCallsWith("no_help_needed").size(), 1u) << "both green chests stayed shut";

  driver.step();
  EXPECT_FALSE(chest) << "the chest is gone";
  // The screen is due roughly one second after the win: not yet at 0.9, but shown by 1.1. By then
  // the chest that started it no longer exists.
  driver.runFor(0.9);
  EXPECT_EQ(victoryScreens, 0);
  driver.runFor(0.2);
  EXPECT_EQ(victoryScreens, 1);
  driver.runFor(2);
  EXPECT_EQ(victoryScreens, 1) << "one hand-over per victory";
}

TEST_F(ProgressTest, OnlyARunThatNeverOpenedAGreenChestNeedsNoHelp) {
  // Two is the full number set by the fixture, so only that value means no green chest was opened.
  for (int shut : {2, 1, 0}) {
    service.calls.clear();
    world::GameData::greenChestRemaining = shut;
    auto* finish = goblin->object()->addComponent<effects::FinishGame>();
    finish->listenEvents = {"Win"};
    EXPECT_TRUE(goblin->FireEvent("Win"));
    EXPECT_EQ(ServiceCallsWith("no_help_needed").size(), shut == 2 ? 1u : 0u) << shut << " green chests shut";
    // Without the removal and the flush, the goblin would carry one more FinishGame in each round,
    // and a single Win would be answered several times.
    finish->destroy();
    runtime.destroyPending();
  }
}

TEST_F(ProgressTest, OnlyTheHerosKillsAndDestructionsAdvanceAnAchievement) {
  struct Case {
    const char* how;
    world::InGameEntity* killer;
    std::string types;
    // Concerns the unlock alone: in the last case a goblin's kill unlocks, yet still adds no
    // increment.
    bool mustBeKilledByPlayer;
    std::size_t increments;
    std::size_t unlocks;
  };
  const std::vector<Case> cases{
      {"by the hero", hero, "Physical", true, 1, 1},
      {"by a goblin", goblin, "Physical", true, 0, 0},
      {"by poison", nullptr, "Poison", true, 0, 0},
      {"by the storm", nullptr, "Storm", true, 0, 0},
      {"by anyone, for the unlock", goblin, "Physical", false, 0, 1},
  };
  int col = 0;
  for (const Case& c : cases) {
    service.calls.clear();
    // Columns run 0, 1, 2, 3 and then 0 again; the fifth victim can stand there because the first
    // was flushed at the end of its round.
    auto* victim = Computer(grid, col++ % 4, 0, {.id = "forest_Wolf"});
    auto* increment = victim->object()->addComponent<effects::IncrementHeroAchievement>();
    // Listens for both ways of going, yet one kill must be counted once.
    increment->listenEvents = {"Death", "Destroy"};
    increment->achievementId = "achievement_creature_killer";
    increment->steps = 3;
    auto* unlock = victim->object()->addComponent<effects::UnlockHeroAchievement>();
    unlock->listenEvents = {"Death"};
    unlock->achievementId = "achievement_novice";
    unlock->mustBeKilledByPlayer = c.mustBeKilledByPlayer;

    Hit(c.killer, victim, 3, c.types);
    EXPECT_EQ(ServiceCallsWith("creature_killer, 3").size(), c.increments) << c.how;
    EXPECT_EQ(ServiceCallsWith("novice").size(), c.unlocks) << c.how;
    runtime.destroyPending();
  }

  service.calls.clear();
  // The goblin entity plays the thing destroyed here, so the first Destroy below names it as its
  // own destroyer and must not count.
  world::InGameEntity* rock = goblin;
  auto* increment = rock->object()->addComponent<effects::IncrementHeroAchievement>();
  increment->listenEvents = {"Destroy"};
  // The steps are left at their default, which the last expectation shows to be 1.
  increment->achievementId = "achievement_creature_killer";
  EXPECT_FALSE(rock->FireEvent("Destroy", world::EventArgs(goblin)));
  EXPECT_TRUE(ServiceCallsWith("creature_killer").empty());
  EXPECT_FALSE(rock->FireEvent("Destroy", world::EventArgs(hero))) << "the destruction goes on as usual";
  EXPECT_EQ(ServiceCallsWith("creature_killer, 1").size(), 1u);
}

TEST_F(ProgressTest, DiscoveryPointsGoToWhoeverTheEventNamesFirst) {
  auto* sign = goblin->object()->addComponent<effects::AddDiscoveryPoints>();
  sign->listenEvents = {"Interaction", "Look"};
  sign->discoveryPoints = 4;

  goblin->FireEvent("Interaction", world::EventArgs(hero));
  EXPECT_EQ(HeroOf(hero)->discoveryPoints, 4);
  // Neither an event without arguments nor one whose first argument is a number names an entity,
  // so the total stays at 4.
  goblin->FireEvent("Look");
  goblin->FireEvent("Look", world::EventArgs(7));
  EXPECT_EQ(HeroOf(hero)->discoveryPoints, 4) << "no entity, nobody to credit";
}

}  // namespace
}  // namespace economytest
