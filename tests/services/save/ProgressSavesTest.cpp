/*
 * Checks when the helpers for boxes, entities, runs, scores, bosses, quests and tutorials touch
 * their files, and in which order they keep entries. Each test works in a temporary data folder,
 * seeds a file through the binary helpers where it needs stored content, and then uses the
 * helpers' own calls. Loaded content stays in memory between calls, so a file has to be seeded
 * before the helper's first use or be followed by forgetLoadedSaves.
 */
#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/base/PlainName.h"
#include "services/save/BoxesSaveHelper.h"
#include "services/save/CachedSave.h"
#include "services/save/DefeatedBossSaveHelper.h"
#include "services/save/DictionaryBinaryHelper.h"
#include "services/save/DiscoveredEntitySaveHelper.h"
#include "services/save/HeroesGamesSaveHelper.h"
#include "services/save/HeroesScoreSaveHelper.h"
#include "services/save/ListBinaryHelper.h"
#include "services/save/QuestSaveHelper.h"
#include "support/Bytes.h"
#include "services/save/TotalDefeatedBossesSaveHelper.h"
#include "services/save/TutorialSaveHelper.h"
#include "support/TempDataFolder.h"

using namespace services;

namespace {

// The helpers build their file names themselves and write below folder's path, so a name passed to
// file() has to match theirs exactly. With a wrong name, a check that nothing was written would
// pass for no reason.
class ProgressSaves : public ::testing::Test {
 protected:
  testsupport::TempDataFolder folder;

  std::filesystem::path file(const std::string& name) { return folder.path() / name; }
  // Removes the file so that a later write shows up as its return.
  bool writesAgain(const std::string& name, const std::function<void()>& operation) {
    // The helper works on what it holds in memory, so it does not notice the removal. A call that
    // brings nothing new leaves the file missing and gives false. Removing a file that is already
    // missing is no error.
    std::filesystem::remove(file(name));
    operation();
    return std::filesystem::exists(file(name));
  }
};

// A lone FF is not a readable dictionary. Had a helper opened its file, an error would have been
// logged, and the boxes file would have been moved aside instead of still holding FF.
TEST_F(ProgressSaves, FreeBoxesAndBuiltInEntitiesAnswerWithoutTheFile) {
  savebytes::writeFile(file("kr_bsv_lsave.dat"), savebytes::hex("FF"));
  savebytes::writeFile(file("kr_desv_lsave.dat"), savebytes::hex("FF"));
  engine::LogCapture log;
  EXPECT_TRUE(BoxesSaveHelper::IsUnlock("Base"));
  EXPECT_TRUE(BoxesSaveHelper::IsUnlock("Forest"));
  EXPECT_TRUE(BoxesSaveHelper::IsOnTheHouse("Forest"));
  EXPECT_TRUE(DiscoveredEntitySaveHelper::IsDiscovered("base_DefaultSocle"));
  EXPECT_TRUE(DiscoveredEntitySaveHelper::IsDiscovered("base_SimpleAdventurer"));
  EXPECT_EQ(log.count(engine::LogLevel::Error), 0);
  EXPECT_EQ(savebytes::readFile(file("kr_bsv_lsave.dat")), savebytes::hex("FF"));
  EXPECT_FALSE(BoxesSaveHelper::IsOnTheHouse("Village"));
}

TEST_F(ProgressSaves, UnlockedBoxesComeInTheOrderTheyWereStored) {
  DictionaryBinaryHelper::WriteStringBool(StringBoolMap{{"Village", true}, {"Mine", false}},
                                          file("kr_bsv_lsave.dat"));
  EXPECT_EQ(BoxesSaveHelper::BoxesUnlocked(), (std::vector<std::string>{"Base", "Forest", "Village"}));
  EXPECT_FALSE(BoxesSaveHelper::IsUnlock("Mine"));
  BoxesSaveHelper::Unlock("Money");
  BoxesSaveHelper::Unlock("Mine");
  // Mine was stored in second place as false and turns true where it stands, so it comes before
  // Money although it was unlocked after it. Money is new and goes to the end.
  EXPECT_EQ(BoxesSaveHelper::BoxesUnlocked(),
            (std::vector<std::string>{"Base", "Forest", "Village", "Mine", "Money"}));
}

TEST_F(ProgressSaves, DiscoverWritesOnlyANewEntity) {
  DiscoveredEntitySaveHelper::Discover("forest_Goblin");
  EXPECT_FALSE(writesAgain("kr_desv_lsave.dat", [] { DiscoveredEntitySaveHelper::Discover("forest_Goblin"); }));
  EXPECT_TRUE(writesAgain("kr_desv_lsave.dat", [] { DiscoveredEntitySaveHelper::Discover("forest_Tree"); }));
  EXPECT_TRUE(DiscoveredEntitySaveHelper::IsDiscovered("forest_Tree"));
}

TEST_F(ProgressSaves, RunsAndScoresPerHero) {
  HeroesGamesSaveHelper::AddGame("base_SimpleAdventurer");
  HeroesGamesSaveHelper::AddGame("base_SimpleAdventurer");
  HeroesGamesSaveHelper::AddGame("mine_Dwarf");
  EXPECT_EQ(HeroesGamesSaveHelper::NumGames("base_SimpleAdventurer"), 2);
  EXPECT_EQ(HeroesGamesSaveHelper::TotalNumGames(), 3);

  HeroesScoreSaveHelper::SaveScore("mine_Dwarf", 120);
  // Only a score above the best is written: 120 equals it, 80 is below it, 121 beats it. The file
  // stays missing through the first two calls, yet 120 remains the score to beat because it is in
  // memory.
  EXPECT_FALSE(writesAgain("kr_hscr_lsave.dat", [] { HeroesScoreSaveHelper::SaveScore("mine_Dwarf", 120); }));
  EXPECT_FALSE(writesAgain("kr_hscr_lsave.dat", [] { HeroesScoreSaveHelper::SaveScore("mine_Dwarf", 80); }));
  EXPECT_TRUE(writesAgain("kr_hscr_lsave.dat", [] { HeroesScoreSaveHelper::SaveScore("mine_Dwarf", 121); }));
  EXPECT_EQ(HeroesScoreSaveHelper::BestScore("mine_Dwarf"), 121);
  EXPECT_EQ(HeroesScoreSaveHelper::BestScore("village_FireMage"), 0);
}

TEST_F(ProgressSaves, BossVictoriesAreSharedByEveryObjectAndSummedForTheThreeHeroes) {
  // The 40 victories of other_Hero stay out of the sum: 2 for base_SimpleAdventurer, 1 for
  // mine_Dwarf and the 1 won below by village_FireMage make 4.
  DictionaryBinaryHelper::WriteStringInt(
      StringIntMap{{"base_SimpleAdventurer", 2}, {"other_Hero", 40}, {"mine_Dwarf", 1}},
      file("kr_tdbsv_lsave.dat"));
  TotalDefeatedBossesSaveHelper mage("village_FireMage");
  TotalDefeatedBossesSaveHelper sameMage("village_FireMage");
  mage.BossDefeated();
  // sameMage was made before the victory and still sees it, so the count is not a copy taken at
  // construction.
  EXPECT_EQ(sameMage.TotalBossesDefeated(), 1);
  EXPECT_EQ(TotalDefeatedBossesSaveHelper::TotalBossesDefeatedForAllHeroes(), 4);
}

TEST_F(ProgressSaves, DefeatedBossesAreDistinctInTheOrderOfTheirFirstDefeat) {
  DefeatedBossSaveHelper hero("base_SimpleAdventurer");
  hero.DefeatBoss("forest_GoblinChief");
  hero.DefeatBoss("village_Boss");
  auto name = "kr_dbsv_base_SimpleAdventurer_lsave.dat";
  EXPECT_FALSE(writesAgain(name, [&] { hero.DefeatBoss("forest_GoblinChief"); }));
  std::filesystem::remove(file(name));
  // With no file to add to, the next write must bring all three bosses from the object's own list.
  hero.DefeatBoss("mine_Boss");
  EXPECT_EQ(ListBinaryHelper::ReadList(file(name)).items(),
            (std::vector<std::string>{"forest_GoblinChief", "village_Boss", "mine_Boss"}));
  // A later object reads what the first one wrote; the first keeps its own list.
  DefeatedBossSaveHelper later("base_SimpleAdventurer");
  later.DefeatBoss("other_Boss");
  EXPECT_EQ(later.DefeatedBoss().size(), 4u);
  EXPECT_EQ(hero.DefeatedBoss().size(), 3u);
}

TEST_F(ProgressSaves, AHeroIdThatIsNotPlainNeverNamesAFile) {
  for (const std::string id : {"../evil", "a/b", "", "hero id", "h\xC3\xA9ros", "x\\y"}) {
    // A new capture for each id, so that an error logged for one id cannot satisfy the check for
    // the next.
    engine::LogCapture log;
    DefeatedBossSaveHelper hero(id);
    hero.DefeatBoss("forest_GoblinChief");
    EXPECT_EQ(hero.DefeatedBoss(), std::vector<std::string>{"forest_GoblinChief"}) << id;
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "plain id")) << id;
  }
  EXPECT_TRUE(std::filesystem::is_empty(folder.path()));
  EXPECT_TRUE(engine::isPlainName("village_FireMage2"));
}

TEST_F(ProgressSaves, QuestsAndTutorialsKeepTheStoredIdsWhenOneIsAdded) {
  struct Case {
    const char* file;
    std::function<void(const std::string&)> save;
    std::function<bool(const std::string&)> has;
  };
  const Case cases[] = {
      {"kr_quest_kr_quest_lsave.dat", QuestSaveHelper::SaveIsDone, QuestSaveHelper::IsDone},
      {"kr_tutsv_kr_tutsv_lsave.dat", TutorialSaveHelper::SaveIsSeen, TutorialSaveHelper::WasSeen},
  };
  for (const Case& c : cases) {
    StringList stored;
    stored.add("earlier");
    stored.add("other");
    ListBinaryHelper::WriteList(stored, file(c.file));
    // WriteList goes past the helper, so loaded content is dropped to make the helper read the two
    // stored ids. A helper that started from an empty list would write only the new id and lose
    // them.
    forgetLoadedSaves();
    c.save("defeat_first_boss");
    EXPECT_EQ(ListBinaryHelper::ReadList(file(c.file)).items(),
              (std::vector<std::string>{"earlier", "other", "defeat_first_boss"}));
    EXPECT_TRUE(c.has("other"));
    EXPECT_FALSE(writesAgain(c.file, [&] { c.save("earlier"); }));
  }
}

}  // namespace
