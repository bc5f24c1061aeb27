/*
 * Points the data folder at places that cannot hold files and checks that preferences and
 * analytics carry on with a single logged error between them. A usable path, by contrast, is
 * created on demand without any log entry.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/Analytics.h"
#include "engine/platform/DataFolder.h"
#include "engine/base/Log.h"
#include "engine/platform/Preferences.h"
#include "support/TempDataFolder.h"

using engine::DataFolder;

namespace {

// Folders that cannot keep files, even for root.
struct UnusableFolder {
  // Names the case in the trace of a failed check.
  const char* why;
  // A plain function pointer, so the lambdas below cannot capture and receive the temporary folder
  // as an argument.
  std::filesystem::path (*make)(const std::filesystem::path& base);
};

// The last case relies on a name of 300 characters, above the 255 that common file systems allow
// for one path component.
const UnusableFolder unusableFolders[] = {
    {"a file in its place",
     [](const std::filesystem::path& base) {
       std::ofstream(base / "taken") << "x";
       return base / "taken";
     }},
    {"under a file",
     [](const std::filesystem::path& base) {
       std::ofstream(base / "taken") << "x";
       return base / "taken" / "upward";
     }},
    {"a path too long",
     [](const std::filesystem::path& base) { return base / std::string(300, 'a'); }},
};

TEST(DataFolderTest, AFolderThatCannotKeepFilesIsSaidOnceAndTheGameGoesOn) {
  for (const auto& c : unusableFolders) {
    SCOPED_TRACE(c.why);
    testsupport::TempDataFolder base;
    const auto folder = c.make(base.path());
    // The capture must exist before the folder is set, or an error logged at that moment would be
    // missed.
    engine::LogCapture log;
    DataFolder::set(folder);
    EXPECT_FALSE(DataFolder::usable());
    for (int i = 0; i < 5; ++i) DataFolder::file("/kr_bsv_lsave.dat");
    engine::Preferences::setInt("music", 0);
    EXPECT_EQ(engine::Preferences::getInt("music", 1), 0);  // kept for this run
    engine::Analytics::current().customEvent("GameStart", {});
    engine::Preferences::setInt("sound", 0);

    // Five file lookups, two preference writes and one analytics event still add up to one error.
    ASSERT_EQ(log.count(engine::LogLevel::Error), 1);
    EXPECT_EQ(log.records().size(), 1u);
    // A result of 0 from rfind with start 0 means that the message begins with this text.
    EXPECT_EQ(log.records()[0].message.rfind("progress will not be kept: ", 0), 0u);
    EXPECT_NE(log.records()[0].message.find(folder.string()), std::string::npos);
  }
}

TEST(DataFolderTest, AUsableFolderIsMadeAtItsFirstUse) {
  testsupport::TempDataFolder base;
  engine::LogCapture log;
  DataFolder::set(base.path() / "new" / "upward");
  EXPECT_TRUE(DataFolder::usable());
  EXPECT_TRUE(std::filesystem::is_directory(base.path() / "new" / "upward"));
  EXPECT_EQ(log.records().size(), 0u);
}

}  // namespace
