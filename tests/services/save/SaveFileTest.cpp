/*
 * Covers the file layer below the save classes: replacing a file through a temporary beside it,
 * moving a damaged one aside, and reading. Failures must surface as SaveFileError, and the earlier
 * content must survive them.
 */
#include <gtest/gtest.h>

#include "services/save/SaveError.h"
#include "services/save/SaveFile.h"
#include "services/save/SaveBytes.h"
#include "support/TempDataFolder.h"

using namespace savebytes;
using services::SaveFile;

namespace {

class SaveFileTest : public ::testing::Test {
 protected:
  testsupport::TempDataFolder folder;
  std::filesystem::path file = folder.path() / "save.dat";
};

TEST_F(SaveFileTest, AWriteReplacesTheFileAndLeavesNothingBehind) {
  // Longer than the new content, so that old bytes left behind the two new ones would show.
  writeFile(file, hex("01 02 03 04 05 06"));
  SaveFile::writeAtomically(file, hex("AA BB"));
  EXPECT_EQ(readFile(file), hex("AA BB"));
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST_F(SaveFileTest, AFailedWriteKeepsThePreviousFileWhole) {
  writeFile(file, hex("01 02 03"));
  // A folder already holds the temporary's name, so the write fails before it touches save.dat.
  std::filesystem::create_directory(folder.path() / "save.dat.tmp");  // the temporary cannot be made
  EXPECT_THROW(SaveFile::writeAtomically(file, hex("AA")), services::SaveFileError);
  EXPECT_EQ(readFile(file), hex("01 02 03"));
}

TEST_F(SaveFileTest, MovingAsideNeverWritesOverAnEarlierDamagedFile) {
  writeFile(file, hex("01"));
  EXPECT_EQ(SaveFile::moveAside(file), folder.path() / "save.dat.damaged");
  writeFile(file, hex("02"));
  // The plain .damaged name is taken by the first file, so a number is added, and the returned
  // path tells the caller which name was used.
  EXPECT_EQ(SaveFile::moveAside(file), folder.path() / "save.dat.damaged.1");
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(readFile(folder.path() / "save.dat.damaged"), hex("01"));
  EXPECT_EQ(readFile(folder.path() / "save.dat.damaged.1"), hex("02"));
}

TEST_F(SaveFileTest, ReadingAMissingFileFails) {
  EXPECT_THROW(SaveFile::readAll(file), services::SaveFileError);
}

}  // namespace
