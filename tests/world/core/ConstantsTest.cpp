/*
 * Checks that the public URLs are read from the content folder's config.json, and that unusable
 * content yields an empty string and a logged error.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/objects/ContentFolder.h"
#include "engine/base/Log.h"
#include "support/TempDataFolder.h"
#include "world/core/Constants.h"

using world::Constants;

namespace {

// A content pack of its own holding only a config.json.
class ConfigFile : public ::testing::Test {
 protected:
  testsupport::TempDataFolder pack;

  void write(const std::string& text) {
    // The temporary stream closes at the end of this statement, so the text is on disk before the
    // folder is set.
    std::ofstream(pack.path() / "config.json") << text;
    engine::ContentFolder::set(pack.path());
  }
  // The folder is a global setting; left in place, it would carry over into the next test.
  void TearDown() override { engine::ContentFolder::set({}); }
};

TEST_F(ConfigFile, AUrlThatIsNotATextIsAnErrorNamingTheFileAndStaysEmpty) {
  write(R"({"urls": {"application": 5, "website": "https://w.example", "privacyPolicy": ["x"]}})");
  engine::LogCapture log;
  EXPECT_EQ(Constants::APPLICATION_URL(), "");
  EXPECT_EQ(Constants::WEBSITE_URL(), "https://w.example");
  EXPECT_EQ(Constants::PRIVACY_POLICY_URL(), "");
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "config.json: \"urls\".\"application\""));
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "config.json: \"urls\".\"privacyPolicy\""));
}

TEST_F(ConfigFile, AFileWithoutUrlsGivesEmptyOnes) {
  // In turn: no object at the root, urls not an object, broken JSON, and urls absent.
  for (const char* text : {R"([1, 2])", R"({"urls": "https://x"})", "{", R"({})"}) {
    testsupport::TempDataFolder own;
    std::ofstream(own.path() / "config.json") << text;
    engine::ContentFolder::set(own.path());
    engine::LogCapture log;
    EXPECT_EQ(Constants::WEBSITE_URL(), "") << text;
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "config.json")) << text;
  }
}

}  // namespace
