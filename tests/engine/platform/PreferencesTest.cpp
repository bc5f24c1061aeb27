/*
 * Checks the key and value store kept in preferences.json: typed reads with fallbacks, writes that
 * reach the disk at once, and recovery from damaged, unreadable or leftover files. The store is
 * used through static calls, so reload stands for a new launch by making later reads come from the
 * file. The fixture provides a fresh folder, and the tests write files there directly to set up
 * what the store will find.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/base/Log.h"
#include "engine/platform/Preferences.h"
#include "support/TempDataFolder.h"

using engine::Preferences;

namespace {

std::string readText(const std::filesystem::path& file) {
  std::ifstream in(file);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

void writeText(const std::filesystem::path& file, const std::string& text) {
  std::ofstream(file) << text;
}

class PreferencesTest : public ::testing::Test {
 protected:
  testsupport::TempDataFolder folder;
  // Initialised from folder, so it must stay declared after it.
  std::filesystem::path file = folder.path() / "preferences.json";
};

TEST_F(PreferencesTest, ValuesAreWrittenThroughAndReadAtTheNextLaunch) {
  EXPECT_FALSE(Preferences::hasKey("music"));
  EXPECT_EQ(Preferences::getInt("music", 7), 7);
  Preferences::setInt("music", 0);
  Preferences::setFloat("volume", 0.75f);
  Preferences::setString("lang", "fr");
  EXPECT_TRUE(std::filesystem::exists(file));
  Preferences::reload();
  // The stored 0 is returned and not the fallback 7, so zero counts as a value and not as absent.
  EXPECT_EQ(Preferences::getInt("music", 7), 0);
  EXPECT_FLOAT_EQ(Preferences::getFloat("volume"), 0.75f);
  EXPECT_EQ(Preferences::getString("lang"), "fr");
  Preferences::setInt("music", 1);  // a new value replaces the old
  Preferences::reload();
  EXPECT_EQ(Preferences::getInt("music"), 1);
}

TEST_F(PreferencesTest, AKeyReadAsAnotherTypeGivesTheFallback) {
  writeText(file, R"({"lang": "fr", "volume": 0.5, "music": 1, "big": 4294967296, "neg": -3})");
  EXPECT_EQ(Preferences::getInt("lang", -1), -1);
  // A fraction is not rounded to an integer. The reverse is also strict: the integer 1 read as a
  // float gives the fallback 2.5.
  EXPECT_EQ(Preferences::getInt("volume", -1), -1);
  EXPECT_EQ(Preferences::getString("music", "none"), "none");
  EXPECT_EQ(Preferences::getFloat("music", 2.5f), 2.5f);
  // 4294967296 is 2 to the power 32, too large for a 32-bit int. Cutting it down would give 0, so
  // the fallback shows that the range is checked.
  EXPECT_EQ(Preferences::getInt("big", -1), -1);
  EXPECT_EQ(Preferences::getInt("neg"), -3);
  EXPECT_TRUE(Preferences::hasKey("lang"));
}

TEST_F(PreferencesTest, ADamagedFileIsKeptAsideAndTheStoreStartsEmpty) {
  // Damage includes text cut short and also valid JSON that is an array instead of an object.
  for (const char* text : {"{\"music\": 0", "[1, 2]", ""}) {
    testsupport::TempDataFolder own;
    auto path = own.path() / "preferences.json";
    writeText(path, text);
    engine::LogCapture log;
    EXPECT_FALSE(Preferences::hasKey("music")) << text;
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, path.string())) << text;
    // The old text is preserved unchanged under another name, which frees the original name for
    // the write that follows.
    EXPECT_EQ(readText(own.path() / "preferences.json.damaged"), text);
    Preferences::setInt("music", 0);
    Preferences::reload();
    EXPECT_EQ(Preferences::getInt("music", 1), 0) << text;
  }
}

// A folder in the file's place is what cannot be read, even for root.
TEST_F(PreferencesTest, AFileThatCannotBeReadIsLeftAloneAndReadAgain) {
  std::filesystem::create_directories(file / "inside");
  engine::LogCapture log;
  EXPECT_EQ(Preferences::getInt("music", 1), 1);
  Preferences::setInt("music", 0);
  // The failed read and the later write together log one error.
  EXPECT_EQ(log.count(engine::LogLevel::Error), 1);
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, file.string()));
  EXPECT_TRUE(std::filesystem::is_directory(file / "inside"));
  // The folder still has a single entry, so neither a damaged copy nor a temporary file was left
  // beside it.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);

  std::filesystem::remove_all(file);
  writeText(file, R"({"music": 0, "sound": 0})");
  // The value set while the file was unreadable does not block a new read: "sound" comes from the
  // file just written.
  EXPECT_EQ(Preferences::getInt("sound", 1), 0);
}

TEST_F(PreferencesTest, ATemporaryFileACrashLeftIsRemovedAtFirstUse) {
  auto temporary = folder.path() / "preferences.json.tmp";
  writeText(file, R"({"music": 0})");
  writeText(temporary, R"({"mus)");
  // This first read triggers the cleanup, and the value comes from the complete file, not from the
  // half-written temporary one.
  EXPECT_EQ(Preferences::getInt("music", 1), 0);
  EXPECT_FALSE(std::filesystem::exists(temporary));
}

}  // namespace
