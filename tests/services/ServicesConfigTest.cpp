/*
 * Feeds malformed services.json texts to the services config and checks that wrong values fall
 * back to their defaults while an error is logged. Each test writes a pack through configOf and
 * reads the one shared config, which the fixture reloads afterwards.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/objects/ContentFolder.h"
#include "engine/base/Log.h"
#include "services/ServicesConfig.h"
#include "support/TempDataFolder.h"

using services::ServicesConfig;

namespace {

// A content pack of its own holding only a services.json.
const ServicesConfig& configOf(const testsupport::TempDataFolder& pack, const std::string& text) {
  // The temporary stream closes at the end of this statement, so the text is on disk before Reload
  // reads it.
  std::ofstream(pack.path() / "services.json") << text;
  engine::ContentFolder::set(pack.path());
  ServicesConfig::Reload();
  return ServicesConfig::Get();
}

class ServicesConfigTest : public ::testing::Test {
 protected:
  testsupport::TempDataFolder pack;
  void TearDown() override {
    // The config is shared between tests, so it is reloaded without this pack; otherwise the next
    // test would start from its values.
    engine::ContentFolder::set({});
    ServicesConfig::Reload();
  }
};

TEST_F(ServicesConfigTest, AValueOfTheWrongTypeIsAnErrorNamingTheFileAndTakesTheDefault) {
  engine::LogCapture log;
  const auto& config = configOf(pack, R"({"ads": {"gameId": 12, "testMode": "no"},
      "achievements": {"achievement_novice": "upward.novice", "achievement_bye": 3}})");
  EXPECT_EQ(config.adsGameId, "");
  EXPECT_TRUE(config.adsTestMode);
  EXPECT_EQ(config.serviceIds.at("achievement_novice"), "upward.novice");
  EXPECT_FALSE(config.serviceIds.contains("achievement_bye"));
  for (const char* place : {"\"ads\".\"gameId\"", "\"ads\".\"testMode\"", "\"achievements\".\"achievement_bye\""})
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, std::string("services.json: ") + place)) << place;
}

TEST_F(ServicesConfigTest, AFileOfTheWrongShapeGivesTheDefaults) {
  for (const char* text : {"[1]", "{", R"({"ads": 1, "leaderboards": []})"}) {
    // A fresh capture for each text, or the error of an earlier one would satisfy the check.
    engine::LogCapture log;
    const auto& config = configOf(pack, text);
    EXPECT_EQ(config.adsGameId, "") << text;
    EXPECT_TRUE(config.adsTestMode) << text;
    EXPECT_TRUE(config.serviceIds.empty()) << text;
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "services.json: ")) << text;
  }
}

}  // namespace
