/*
 * Runs the same scenarios over ten save classes: relaunch, missing file, damage, unreadable file,
 * leftover temporary and unusable data folder. A table gives each class a file name, a way to
 * observe it, one change, and the text expected before and after that change. The tests prepare
 * the file on disk, observe through the class, and use forgetLoadedSaves where a new launch is
 * meant. A class added to the table goes through all the scenarios, so its row has to hold for
 * each of them.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/base/Log.h"
#include "services/save/BoxesSaveHelper.h"
#include "services/save/CachedSave.h"
#include "services/save/DefeatedBossSaveHelper.h"
#include "services/save/DiscoveredEntitySaveHelper.h"
#include "services/save/HeroesGamesSaveHelper.h"
#include "services/save/HeroesScoreSaveHelper.h"
#include "services/save/ListBinaryHelper.h"
#include "services/save/NewBossSaveHelper.h"
#include "services/save/QuestSaveHelper.h"
#include "support/Bytes.h"
#include "services/save/SaveDataCodec.h"
#include "services/save/SaveHelper.h"
#include "services/save/TotalDefeatedBossesSaveHelper.h"
#include "services/save/TutorialSaveHelper.h"
#include "support/TempDataFolder.h"

using namespace services;
using namespace savebytes;

namespace {

// The comma depends on out being still empty: a and b give "a,b", and an empty list gives an empty
// text, which is the fresh state of DefeatedBossSaveHelper.
std::string joined(const std::vector<std::string>& items) {
  std::string out;
  for (const auto& item : items) out += (out.empty() ? "" : ",") + item;
  return out;
}

// One save class seen from outside: its file, what it shows, one change and what that shows.
struct SaveClassCase {
  const char* name;
  const char* file;
  std::function<std::string()> observe;
  // Expected from observe when no file exists.
  const char* fresh;
  std::function<void()> change;
  // Expected after change has run exactly once on a fresh state. Several changes add up, such as
  // the 5 diamonds, so a second run would no longer match.
  const char* changed;
};

// Built at the first call and shared by the tests. The lambdas capture nothing and make any helper
// object anew at each call, so no state hides in the table. Yes-or-no answers pass through
// std::to_string and come out as "1" or "0".
const std::vector<SaveClassCase>& saveClasses() {
  static const std::vector<SaveClassCase> cases = {
      {"SaveHelper", "kr_sv__save.dat", [] { return std::to_string(SaveHelper::Diamonds()); },
       "0", [] { SaveHelper::AddDiamonds(5); }, "5"},
      {"BoxesSaveHelper", "kr_bsv_lsave.dat", [] { return joined(BoxesSaveHelper::BoxesUnlocked()); },
       "Base,Forest", [] { BoxesSaveHelper::Unlock("Village"); }, "Base,Forest,Village"},
      {"DiscoveredEntitySaveHelper", "kr_desv_lsave.dat",
       [] { return std::to_string(DiscoveredEntitySaveHelper::IsDiscovered("forest_Goblin")); }, "0",
       [] { DiscoveredEntitySaveHelper::Discover("forest_Goblin"); }, "1"},
      {"HeroesGamesSaveHelper", "kr_hgsv_lsave.dat",
       [] { return std::to_string(HeroesGamesSaveHelper::NumGames("hero")); }, "0",
       [] { HeroesGamesSaveHelper::AddGame("hero"); }, "1"},
      {"HeroesScoreSaveHelper", "kr_hscr_lsave.dat",
       [] { return std::to_string(HeroesScoreSaveHelper::BestScore("hero")); }, "0",
       [] { HeroesScoreSaveHelper::SaveScore("hero", 9); }, "9"},
      {"TotalDefeatedBossesSaveHelper", "kr_tdbsv_lsave.dat",
       [] { return std::to_string(TotalDefeatedBossesSaveHelper("hero").TotalBossesDefeated()); },
       "0", [] { TotalDefeatedBossesSaveHelper("hero").BossDefeated(); }, "1"},
      {"NewBossSaveHelper", "kr_nbsv_lsave.dat", [] { return NewBossSaveHelper::NewBoss("hero"); },
       "forest_GoblinChief", [] { NewBossSaveHelper::SetNewBoss("hero", "village_Boss"); },
       "village_Boss"},
      {"DefeatedBossSaveHelper", "kr_dbsv_hero_lsave.dat",
       [] { return joined(DefeatedBossSaveHelper("hero").DefeatedBoss()); }, "",
       [] { DefeatedBossSaveHelper("hero").DefeatBoss("forest_GoblinChief"); },
       "forest_GoblinChief"},
      {"QuestSaveHelper", "kr_quest_kr_quest_lsave.dat",
       [] { return std::to_string(QuestSaveHelper::IsDone("defeat_first_boss")); }, "0",
       [] { QuestSaveHelper::SaveIsDone("defeat_first_boss"); }, "1"},
      {"TutorialSaveHelper", "kr_tutsv_kr_tutsv_lsave.dat",
       [] { return std::to_string(TutorialSaveHelper::WasSeen("Move")); }, "0",
       [] { TutorialSaveHelper::SaveIsSeen("Move"); }, "1"},
  };
  return cases;
}

// The file a class writes after its one change, and a file of the other encoding.
Bytes validFile(const SaveClassCase& c) {
  // The change lands in whichever data folder is current, so the tests call this before they make
  // their own folder. The bytes are read into the result before this folder goes away.
  testsupport::TempDataFolder folder;
  c.change();
  return readFile(folder.path() / c.file);
}

Bytes otherKindOfFile(const SaveClassCase& c) {
  // The main save gets a list file and the other classes get a main save, so the content is well
  // formed but of the wrong encoding for the class under test.
  testsupport::TempDataFolder folder;
  if (std::string(c.file) == "kr_sv__save.dat")
    ListBinaryHelper::WriteList(StringList{}, folder.path() / "other");
  else
    SaveDataCodec::Write(SaveData{}, folder.path() / "other");
  return readFile(folder.path() / "other");
}

// The files made of a count and entries, where the count alone says where the content ends.
bool isDictionaryFile(const SaveClassCase& c) {
  // Works by exclusion: a new class in the table counts as a dictionary unless it is named here.
  // The name is copied into a string because comparing the plain pointers would not compare the
  // text.
  const std::string name = c.name;
  return name != "SaveHelper" && name != "DefeatedBossSaveHelper" && name != "QuestSaveHelper" &&
         name != "TutorialSaveHelper";
}

TEST(SaveFamily, ChangesAreWrittenAndReadBackAtTheNextLaunch) {
  for (const auto& c : saveClasses()) {
    SCOPED_TRACE(c.name);
    testsupport::TempDataFolder folder;
    EXPECT_EQ(c.observe(), c.fresh);
    EXPECT_FALSE(std::filesystem::exists(folder.path() / c.file));  // reading writes nothing
    c.change();
    EXPECT_TRUE(std::filesystem::exists(folder.path() / c.file));
    // Without this, the next observe could be answered from memory and would prove nothing about
    // the file.
    forgetLoadedSaves();
    EXPECT_EQ(c.observe(), c.changed);
  }
}

TEST(SaveFamily, AMissingFileCountsAsLoadedForTheWholeLaunch) {
  for (const auto& c : saveClasses()) {
    SCOPED_TRACE(c.name);
    Bytes written = validFile(c);
    testsupport::TempDataFolder folder;
    EXPECT_EQ(c.observe(), c.fresh);
    // The file appears only after the class has found none. The class must keep to its fresh state
    // until the loaded saves are forgotten, and only then show what the file holds.
    writeFile(folder.path() / c.file, written);
    if (std::string(c.name) != "DefeatedBossSaveHelper") {  // each of its objects reads afresh
      EXPECT_EQ(c.observe(), c.fresh);
    }
    forgetLoadedSaves();
    EXPECT_EQ(c.observe(), c.changed);
  }
}

TEST(SaveFamily, ADamagedFileIsKeptAsideAndTheGameGoesOnFromNew) {
  for (const auto& c : saveClasses()) {
    Bytes valid = validFile(c);
    // The cuts need a valid file of at least 3 bytes. In the absurd count, FFFFFF7F read low byte
    // first is 2147483647, with only three bytes behind it, so the count cannot be believed before
    // the entries are there.
    std::vector<std::pair<std::string, Bytes>> damaged = {
        {"empty", {}},
        {"cut after 3 bytes", Bytes(valid.begin(), valid.begin() + 3)},
        {"cut in the middle", Bytes(valid.begin(), valid.begin() + static_cast<long>(valid.size() / 2))},
        {"cut before the last byte", Bytes(valid.begin(), valid.end() - 1)},
        {"an absurd count", hex("FFFFFF7F 01 61 01")},
        {"another kind of file", otherKindOfFile(c)},
    };
    // Dictionaries are left out because their count ends the content, and an extra byte after it
    // is accepted.
    if (!isDictionaryFile(c)) damaged.push_back({"trailing garbage", valid + hex("00")});
    for (const auto& [why, bytes] : damaged) {
      SCOPED_TRACE(std::string(c.name) + ", " + why);
      testsupport::TempDataFolder folder;
      auto file = folder.path() / c.file;
      writeFile(file, bytes);
      engine::LogCapture log;
      EXPECT_EQ(c.observe(), c.fresh);
      EXPECT_TRUE(log.contains(engine::LogLevel::Error, file.string()));
      auto aside = file;
      // Appends to the file name itself, giving for example kr_sv__save.dat.damaged; the /
      // operator would name an entry below it.
      aside += ".damaged";
      EXPECT_EQ(readFile(aside), bytes);
      // Saving goes on normally, into a fresh file.
      c.change();
      forgetLoadedSaves();
      EXPECT_EQ(c.observe(), c.changed);
      EXPECT_EQ(readFile(aside), bytes);
    }
  }
}

TEST(SaveFamily, BytesAfterADictionarysLastEntryLoseNothing) {
  for (const auto& c : saveClasses()) {
    if (!isDictionaryFile(c)) continue;
    SCOPED_TRACE(c.name);
    Bytes valid = validFile(c);
    testsupport::TempDataFolder folder;
    auto file = folder.path() / c.file;
    writeFile(file, valid + hex("00"));
    engine::LogCapture log;
    EXPECT_EQ(c.observe(), c.changed);
    EXPECT_FALSE(log.contains(engine::LogLevel::Error, file.string()));
    // Reading must not tidy the file up: the extra byte is still there afterwards.
    EXPECT_EQ(readFile(file), valid + hex("00"));
  }
}

// Tests run as root, where no permission keeps a file from being read: a folder in the file's
// place is what cannot be opened or read here.
TEST(SaveFamily, AFileThatCannotBeReadIsLeftAloneAndReadAgainAtTheNextUse) {
  for (const auto& c : saveClasses()) {
    SCOPED_TRACE(c.name);
    Bytes valid = validFile(c);
    testsupport::TempDataFolder folder;
    auto file = folder.path() / c.file;
    std::filesystem::create_directory(file);
    // Keeps the folder from being empty, so a plain remove of it would fail. It also serves as a
    // marker: had the folder been moved aside like a damaged file, inside would have gone with it.
    std::filesystem::create_directory(file / "inside");
    engine::LogCapture log;
    EXPECT_EQ(c.observe(), c.fresh);
    EXPECT_EQ(c.observe(), c.fresh);
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, file.string()));
    EXPECT_EQ(log.count(engine::LogLevel::Error), 1);  // said once, not at every use
    c.change();  // kept in memory only: nothing is written over what could not be read
    EXPECT_TRUE(std::filesystem::is_directory(file / "inside"));
    // The one entry is the folder itself, so neither a temporary file nor a .damaged copy was left
    // beside it.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);

    std::filesystem::remove_all(file);
    writeFile(file, valid);
    // SaveHelper must show 5 here, not 10: the 5 diamonds added in memory are not put on top of
    // the 5 in the file.
    EXPECT_EQ(c.observe(), c.changed);  // read again, no relaunch needed
  }
}

TEST(SaveFamily, ATemporaryFileACrashLeftIsRemovedAtFirstUse) {
  for (const auto& c : saveClasses()) {
    SCOPED_TRACE(c.name);
    Bytes valid = validFile(c);
    testsupport::TempDataFolder folder;
    auto file = folder.path() / c.file;
    auto temporary = file;
    temporary += ".tmp";
    writeFile(file, valid);
    // Five bytes are an unfinished write. They must be neither taken for the save nor allowed to
    // disturb the whole file next to them.
    writeFile(temporary, Bytes(valid.begin(), valid.begin() + 5));
    EXPECT_EQ(c.observe(), c.changed);
    EXPECT_FALSE(std::filesystem::exists(temporary));
    EXPECT_EQ(readFile(file), valid);

    // Also beside a save that was never written.
    forgetLoadedSaves();
    // The leftover is cleared at the first use after loading, which is why the loaded saves were
    // forgotten just before. With the save gone too, the class has to start fresh and still clear
    // it.
    std::filesystem::remove(file);
    writeFile(temporary, hex("00"));
    EXPECT_EQ(c.observe(), c.fresh);
    EXPECT_FALSE(std::filesystem::exists(temporary));
  }
}

TEST(SaveFamily, ADataFolderThatCannotKeepFilesIsSaidOnceAndTheGameGoesOn) {
  testsupport::TempDataFolder base;
  writeFile(base.path() / "taken", hex("00"));
  engine::LogCapture log;
  // The data folder's path is an ordinary file, so nothing can be created below it. The capture is
  // already running, so a message logged by this call would be counted as well.
  engine::DataFolder::set(base.path() / "taken");
  for (const auto& c : saveClasses()) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(c.observe(), c.fresh);
    c.change();
    if (std::string(c.name) != "DefeatedBossSaveHelper") {  // each of its objects reads afresh
      EXPECT_EQ(c.observe(), c.changed);                    // kept for the rest of the run
    }
  }
  // One record of any level for all ten classes together, not one for each class or each failed
  // write.
  ASSERT_EQ(log.records().size(), 1u);
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "progress will not be kept: "));
}

}  // namespace
