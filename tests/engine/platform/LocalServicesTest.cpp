#include <gtest/gtest.h>

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/platform/Analytics.h"
#include "engine/base/Log.h"
#include "engine/platform/LocalGamesService.h"
#include "support/TempDataFolder.h"

using engine::LocalGamesService;

namespace {

TEST(LocalGamesServiceTest, KeepsAchievementsAndScoresInTheDataFolder) {
  testsupport::TempDataFolder folder;
  {
    // The inner block ends this service before the next one is built, so what the second one knows
    // must come from the file.
    LocalGamesService service;
    service.reportProgress("a.hidden", 100, nullptr);  // signed out: refused
    bool answered = false;
    service.authenticate([&](bool ok, const std::string&) { answered = ok; });
    EXPECT_TRUE(answered && service.isAuthenticated());
    // Progress of 0 still creates an entry, unlike the refused report above, which leaves no entry
    // at all.
    service.reportProgress("a.secret", 0, nullptr);
    service.reportProgress("a.done", 100, nullptr);
    service.reportProgress("a.done", 0, nullptr);  // an unlock stays
    service.incrementAchievement("a.kills", 2, nullptr);
    // Increments add up: 2 and then 3 give the 5 steps read back below.
    service.incrementAchievement("a.kills", 3, nullptr);
    service.reportScore(300, "best", "hero1", nullptr);
    service.reportScore(900, "best", "hero2", nullptr);
  }
  LocalGamesService relaunched;
  const auto& achievements = relaunched.achievements();
  EXPECT_FALSE(achievements.count("a.hidden"));
  EXPECT_EQ(achievements.at("a.secret").progress, 0);
  EXPECT_EQ(achievements.at("a.done").progress, 100);
  EXPECT_EQ(achievements.at("a.kills").steps, 5);
  auto best = relaunched.scores("best");
  ASSERT_EQ(best.size(), 2u);
  // The higher score was reported last but comes first, so the list is ordered by score and not by
  // arrival.
  EXPECT_EQ(best[0].score, 900);
  EXPECT_EQ(best[0].tag, "hero2");

  std::string asked;
  // The service does not draw a leaderboard itself; it raises this signal with the kind of screen
  // and the id.
  relaunched.OnScreenRequested.connect([&](const std::string& screen, const std::string& id) { asked = screen + ":" + id; });
  relaunched.showLeaderboardUI("best");
  EXPECT_EQ(asked, "leaderboard:best");
}

TEST(LocalGamesServiceTest, ADamagedFileIsLoggedAndKeptAside) {
  testsupport::TempDataFolder folder;
  // Written before the service exists, so that its first read meets the broken text.
  std::ofstream(folder.path() / "games_service.json") << "{ not json";
  engine::LogCapture log;
  LocalGamesService service;
  EXPECT_TRUE(service.achievements().empty());
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "games service"));
  EXPECT_TRUE(std::filesystem::exists(folder.path() / "games_service.json.damaged"));
}

// A folder in the file's place is what cannot be read, even for root.
TEST(LocalGamesServiceTest, AFileThatCannotBeReadIsLeftAloneAndReadAgain) {
  testsupport::TempDataFolder folder;
  const auto file = folder.path() / "games_service.json";
  // Making a subfolder also makes games_service.json itself a folder, and one that is not empty.
  std::filesystem::create_directories(file / "inside");
  engine::LogCapture log;
  LocalGamesService service;
  service.authenticate(nullptr);
  service.reportProgress("novice", 100, nullptr);
  // Signing in and reporting progress both go on with the file unreadable, but the failure is
  // logged once.
  EXPECT_EQ(log.count(engine::LogLevel::Error), 1);
  EXPECT_TRUE(std::filesystem::is_directory(file / "inside"));

  std::filesystem::remove_all(file);
  std::ofstream(file) << R"({"achievements": {"veteran": {"progress": 100.0, "steps": 0}}, "scores": {}})";
  // The same service object picks up the new file, so a failed read is not remembered as an empty
  // store.
  EXPECT_TRUE(service.achievements().contains("veteran"));
}

TEST(LocalAnalyticsTest, AppendsOneJsonLinePerEvent) {
  testsupport::TempDataFolder folder;
  engine::LocalAnalytics sink;
  sink.customEvent("endGame", {{"hero_id", std::string("h")}, {"num_stage", 7}});
  sink.customEvent("ShopRewardedAdViewed", {});
  sink.screenVisit("Boxes");
  sink.userSignup("local");
  std::ifstream in(folder.path() / "analytics.jsonl");
  std::vector<nlohmann::json> lines;
  // Every line must parse as a JSON document by itself, which a single array around all events
  // would not allow.
  for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::json::parse(line));
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0], nlohmann::json::parse(R"({"event":"endGame","data":{"hero_id":"h","num_stage":7}})"));
  // An event without parameters still writes an empty data object, so the shape is the same for
  // each custom event.
  EXPECT_EQ(lines[1], nlohmann::json::parse(R"({"event":"ShopRewardedAdViewed","data":{}})"));
  EXPECT_EQ(lines[2], nlohmann::json::parse(R"({"screen":"Boxes"})"));
  EXPECT_EQ(lines[3], nlohmann::json::parse(R"({"signup":"local"})"));
}

}  // namespace
