/*
 * Checks, with real files in a temporary folder, that a write replaces the whole file or leaves
 * the old one as it was, that a file set aside gets a name still free, and that the two kinds of
 * read failure throw their own exceptions. GoogleTest builds a new fixture for each test, so every
 * test begins without a save.dat.
 */
#include <gtest/gtest.h>

#include "engine/platform/SafeFile.h"
#include "support/Bytes.h"
#include "support/TempDataFolder.h"

using namespace savebytes;
using engine::SafeFile;

namespace {

class SaveFileTest : public ::testing::Test {
 protected:
  // Must stay above file, whose initializer calls folder.path(): members are initialized in the
  // order they are declared.
  testsupport::TempDataFolder folder;
  std::filesystem::path file = folder.path() / "save.dat";
};

TEST_F(SaveFileTest, AWriteReplacesTheFileAndLeavesNothingBehind) {
  writeFile(file, hex("01 02 03 04 05 06"));
  SafeFile::writeAtomically(file, hex("AA BB"));
  EXPECT_EQ(readFile(file), hex("AA BB"));
  // A temporary left in the folder would make this count 2.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);
}

TEST_F(SaveFileTest, AFailedWriteKeepsThePreviousFileWhole) {
  writeFile(file, hex("01 02 03"));
  std::filesystem::create_directory(folder.path() / "save.dat.tmp");  // the temporary cannot be made
  EXPECT_THROW(SafeFile::writeAtomically(file, hex("AA")), engine::FileError);
  EXPECT_EQ(readFile(file), hex("01 02 03"));
}

TEST_F(SaveFileTest, MovingAsideNeverWritesOverAnEarlierDamagedFile) {
  writeFile(file, hex("01"));
  EXPECT_EQ(SafeFile::moveAside(file), folder.path() / "save.dat.damaged");
  writeFile(file, hex("02"));
  EXPECT_EQ(SafeFile::moveAside(file), folder.path() / "save.dat.damaged.1");
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(readFile(folder.path() / "save.dat.damaged"), hex("01"));
  EXPECT_EQ(readFile(folder.path() / "save.dat.damaged.1"), hex("02"));
}

// What cannot be read is told apart from what is not ours: only the latter may be set aside.
TEST_F(SaveFileTest, ReadingFailsOnWhatCannotBeReadAndOnWhatIsNotOurs) {
  EXPECT_THROW(SafeFile::readAll(file), engine::FileError);
  std::filesystem::create_directory(file);
  EXPECT_THROW(SafeFile::readAll(file), engine::FileError);
  std::filesystem::remove(file);
  // resize_file needs an existing file, so an empty one is made first and then stretched to one
  // byte past the limit, the smallest size that is too big.
  writeFile(file, {});
  std::filesystem::resize_file(file, SafeFile::maxBytes + 1);  // sparse: costs no disk
  EXPECT_THROW(SafeFile::readAll(file), engine::OversizedFileError);
}

}  // namespace
