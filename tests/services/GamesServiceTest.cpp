/*
 * Checks how achievements, scores, sign-in and service screens become calls on a games service, by
 * comparing the strings a recording service collects. The helpers are static and still reach the
 * fixture's recorder, while sign-in and screens go through a GamesServiceConnection attached to an
 * object. That component either acts by itself when a frame is driven or is called directly.
 * Sign-in is answered at once unless a test sets answerAtOnce to false and answers by hand. The
 * last test stands apart and checks the table of configured ids.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/time/FrameDriver.h"
#include "engine/base/Log.h"
#include "engine/platform/RecordingAnalytics.h"
#include "engine/platform/RecordingGamesService.h"
#include "engine/objects/Runtime.h"
#include "services/AchievementsHelper.h"
#include "services/GamesServiceConnection.h"
#include "services/GamesServiceIds.h"
#include "services/LeaderboardHelper.h"
#include "world/GameData.h"

using services::AchievementsHelper;
using services::GamesServiceConnection;
using services::GamesServiceIds;
using services::LeaderboardHelper;
using Calls = std::vector<std::string>;

namespace {

// Members are built from top to bottom: the two recorders, the runtime, the driver that needs it,
// and last the component on its object. Destruction runs the other way, so the recorders outlive
// the runtime.
class GamesServiceTest : public ::testing::Test {
 protected:
  engine::RecordingGamesService service;
  engine::RecordingAnalytics analytics;
  engine::Runtime runtime;
  engine::FrameDriver driver{runtime};
  GamesServiceConnection* connection =
      engine::Object::create("Home")->addComponent<GamesServiceConnection>();
  // GameData is static, and the automatic sign-in clears a flag in it. Without this reset, a later
  // test in the same process would start with that sign-in already used up.
  ~GamesServiceTest() override { world::GameData::Reset(); }
};

TEST_F(GamesServiceTest, ABestScoreUnlocksTheScoreAchievementsItReachesBeforeItIsPosted) {
  struct Case {
    int score;
    Calls unlocks;
  };
  // The scores sit on both sides of each threshold, which is inclusive: 499 unlocks nothing, 500
  // and 749 unlock one achievement, and 750 unlocks two, the lower one first.
  const Case cases[] = {
      {499, {}},
      {500, {"ReportProgress(upward.adventurer, 100)"}},
      {749, {"ReportProgress(upward.adventurer, 100)"}},
      {750, {"ReportProgress(upward.adventurer, 100)", "ReportProgress(upward.master_adventurer, 100)"}},
  };
  for (bool signedIn : {true, false}) {
    for (const Case& c : cases) {
      service.signedIn = signedIn;
      // One recorder serves all eight rounds, so earlier calls must go before the next comparison.
      service.calls.clear();
      LeaderboardHelper::SubmitBestScore("base_SimpleAdventurer", c.score);
      // Signing out suppresses the unlocks but not the score: 750 makes three calls when signed in
      // and only the ReportScore call when signed out.
      Calls expected = signedIn ? c.unlocks : Calls{};
      expected.push_back("ReportScore(" + std::to_string(c.score) + ", upward.best_scores, base_SimpleAdventurer)");
      EXPECT_EQ(service.calls, expected) << c.score << (signedIn ? " signed in" : " signed out");
    }
  }
}

TEST_F(GamesServiceTest, AchievementsAreReportedOnlyWhenSignedIn) {
  AchievementsHelper::UnlockAchievement(GamesServiceIds::achievement_novice);
  AchievementsHelper::IncrementAchievement(GamesServiceIds::achievement_runes_eater, 1);
  EXPECT_TRUE(service.calls.empty());
  // The two calls refused above are not replayed after sign-in: the list below holds no
  // runes_eater entry, and novice appears once, after the reveal.
  service.signedIn = true;
  AchievementsHelper::RevealAchievement(GamesServiceIds::achievement_super_tirsa);
  AchievementsHelper::UnlockAchievement(GamesServiceIds::achievement_novice);
  for (const auto& id : AchievementsHelper::CREATURES_DESTROYED_ACHIEVEMENT_ID)
    AchievementsHelper::IncrementAchievement(id, 1);
  // Revealing and unlocking use the same service call and differ in the progress sent, 0 against
  // 100.
  EXPECT_EQ(service.calls, (Calls{"ReportProgress(upward.super_tirsa, 0)", "ReportProgress(upward.novice, 100)",
                                  "IncrementAchievement(upward.creature_killer, 1)",
                                  "IncrementAchievement(upward.creature_hunter, 1)",
                                  "IncrementAchievement(upward.creature_predator, 1)",
                                  "IncrementAchievement(upward.creature_exterminator, 1)"}));
}

TEST_F(GamesServiceTest, TheBossesDefeatedAreLoggedThenPosted) {
  engine::LogCapture log;
  LeaderboardHelper::SubmitBossesDefeatedScore(3);
  EXPECT_TRUE(log.contains(engine::LogLevel::Info, "Boss vaincus : 3"));
  // The last field of the call is empty because no hero goes with this score, unlike a best score.
  EXPECT_EQ(service.calls, (Calls{"ReportScore(3, upward.bosses_defeated, )"}));
}

TEST_F(GamesServiceTest, TheHomeScreenSignsInAutomaticallyOncePerLaunch) {
  int signIns = 0;
  engine::ScopedConnection<> heard(GamesServiceConnection::OnSignIn, [&] { ++signIns; });
  // The component acts in its first frame, without being asked. The recorder answers at once, so
  // the announcement is already counted when step returns.
  driver.step();
  EXPECT_EQ(service.calls, (Calls{"Activate", "Authenticate"}));
  EXPECT_FALSE(world::GameData::GamesServiceAutoConnect);
  EXPECT_EQ(signIns, 1);

  connection->LogOut();  // signing out does not bring the automatic sign-in back
  // The used-up flag belongs to GameData and not to the component, so a new component on another
  // object stays quiet too, even though the player is now signed out.
  engine::Object::create("Home again")->addComponent<GamesServiceConnection>();
  driver.step();
  EXPECT_EQ(service.calls, (Calls{"Activate", "Authenticate", "SignOut"}));
}

TEST_F(GamesServiceTest, EverySignInAnswerIsLoggedAnnouncedAndSentAsASignUp) {
  int signIns = 0;
  engine::ScopedConnection<> heard(GamesServiceConnection::OnSignIn, [&] { ++signIns; });
  for (bool succeeds : {false, true}) {
    // A fresh capture for each round keeps the first round's message from satisfying the second
    // round's check.
    engine::LogCapture log;
    service.signInSucceeds = succeeds;
    connection->Authenticate();
    EXPECT_TRUE(log.contains(engine::LogLevel::Info, succeeds ? "signed in" : "sign-in failed"));
  }
  // The failed answer counts as well: OnSignIn means that an answer came, not that the player is
  // signed in.
  EXPECT_EQ(signIns, 2);
  ASSERT_EQ(analytics.events.size(), 2u);
  EXPECT_EQ(analytics.events[0].kind, "signup");
  EXPECT_EQ(analytics.events[0].name, "recording");
}

TEST_F(GamesServiceTest, ScreensSignInFirstAndOpenOnlyWhenThatSucceeds) {
  int signIns = 0;
  engine::ScopedConnection<> heard(GamesServiceConnection::OnSignIn, [&] { ++signIns; });
  // Holding the answer back makes the state between request and answer visible: Authenticate has
  // been called and no screen is open yet.
  service.answerAtOnce = false;
  connection->ShowAchievementsUI();
  EXPECT_EQ(service.calls, (Calls{"Authenticate"}));
  service.answerSignIn(false);
  EXPECT_EQ(service.calls, (Calls{"Authenticate"}));

  // The screen asked for before the failed answer is forgotten. After this success only the
  // leaderboard opens, not the achievements.
  connection->ShowLeaderboard(GamesServiceIds::leaderboard_best_scores);
  service.answerSignIn(true);
  EXPECT_EQ(service.calls, (Calls{"Authenticate", "Authenticate", "ShowLeaderboardUI(upward.best_scores)"}));

  service.calls.clear();
  // Now that the player is signed in, both screens open without another Authenticate. The general
  // leaderboard view is the same call with no id.
  connection->ShowAchievementsUI();
  connection->ShowLeaderboardsUI();
  EXPECT_EQ(service.calls, (Calls{"ShowAchievementsUI", "ShowLeaderboardUI()"}));
  // A sign-in started by a screen request raises neither OnSignIn nor a sign-up event, in contrast
  // to a direct call to Authenticate.
  EXPECT_EQ(signIns, 0);
  EXPECT_TRUE(analytics.events.empty());
}

TEST(GamesServiceIdsTest, EveryNameHasItsOwnConfiguredId) {
  engine::LogCapture log;
  std::set<std::string> ids;
  for (const char* name : GamesServiceIds::all) {
    const std::string id = GamesServiceIds::Resolve(name);
    // Resolve falls back to the name itself when it finds no id, so getting the name back means
    // that the entry is missing.
    EXPECT_NE(id, name);
    ids.insert(id);
  }
  // The set merges equal ids: if two of the 23 names shared one, it would hold 22.
  EXPECT_EQ(ids.size(), std::size(GamesServiceIds::all));
  EXPECT_EQ(std::size(GamesServiceIds::all), 23u);
  EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
  // This lookup logs an error on purpose, so it has to come after the check that no error was
  // logged.
  EXPECT_EQ(GamesServiceIds::Resolve("achievement_unknown"), "achievement_unknown");
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "achievement_unknown"));
}

}  // namespace
