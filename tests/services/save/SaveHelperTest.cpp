/*
 * Exercises SaveHelper on the main save: defaults, limits of the diamond balance, the change
 * signal, and a damaged hero id. Tests write a chosen SaveData with the codec, act through
 * SaveHelper, and compare both its answers and the file read back, so memory and disk are held to
 * the same values.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "engine/base/Log.h"

#include "services/save/CachedSave.h"
#include "services/save/SaveData.h"
#include "services/save/SaveDataCodec.h"
#include "services/save/SaveHelper.h"
#include "support/Bytes.h"
#include "support/TempDataFolder.h"

using services::SaveData;
using services::SaveDataCodec;
using services::SaveHelper;

namespace {

class SaveHelperTest : public ::testing::Test {
 protected:
  testsupport::TempDataFolder folder;
  // Initialized from folder, so it has to stay declared after it.
  std::filesystem::path file = folder.path() / "kr_sv__save.dat";

  // Writing alone is not enough: a save that is already loaded would go on answering with its old
  // values.
  void startWith(const SaveData& data) {
    SaveDataCodec::Write(data, file);
    services::forgetLoadedSaves();
  }
};

TEST_F(SaveHelperTest, ANewInstallationStartsFromTheDefaults) {
  EXPECT_EQ(SaveHelper::Diamonds(), 0);
  EXPECT_EQ(SaveHelper::CurrentHeroId(), "base_SimpleAdventurer");
  EXPECT_EQ(SaveHelper::ShopAdLastDatetimeTicks(), 0);
  EXPECT_EQ(SaveHelper::NumGamesWithoutAds(), 0);
}

TEST_F(SaveHelperTest, TheBalanceStaysWithinZeroAndTheCap) {
  constexpr auto max = std::numeric_limits<std::int32_t>::max();
  constexpr auto min = std::numeric_limits<std::int32_t>::min();
  struct Case {
    std::int32_t balance;
    bool add;
    std::int32_t amount;
    std::int32_t expected;
  };
  // The extreme amounts would overflow 32 bits: 10 + 2147483647 must give the cap, and so must
  // paying -2147483648, which adds. A stored 2000000 is brought down to 1000000 even by adding 0.
  const Case cases[] = {
      {999998, true, 5, 1000000}, {20, false, 30, 0},         {100, true, 80, 180},
      {10, true, max, 1000000},   {10, true, -50, 0},         {10, false, min, 1000000},
      {10, false, max, 0},        {2000000, true, 0, 1000000},
  };
  for (const Case& c : cases) {
    startWith(SaveData{c.balance, "hero", 0, 0});
    c.add ? SaveHelper::AddDiamonds(c.amount) : SaveHelper::PayDiamonds(c.amount);
    EXPECT_EQ(SaveHelper::Diamonds(), c.expected) << c.balance << (c.add ? " + " : " - ") << c.amount;
    EXPECT_EQ(SaveDataCodec::Read(file).diamonds, c.expected);
  }
}

TEST_F(SaveHelperTest, OnDiamondsChangeIsRaisedOnceAfterTheFileIsWritten) {
  startWith(SaveData{999998, "hero", 0, 0});
  std::vector<std::int32_t> seenInFile;
  // The callback reads the file while the signal is being raised, so a signal sent before the
  // write would record the old balance. 999998 + 5 is capped at 1000000, and paying 30 leaves
  // 999970.
  auto id = SaveHelper::OnDiamondsChange.connect(
      [&] { seenInFile.push_back(SaveDataCodec::Read(file).diamonds); });
  SaveHelper::AddDiamonds(5);
  SaveHelper::PayDiamonds(30);
  // The signal outlives this test, while the callback refers to the local list and the fixture.
  // Left connected, it would use both after they are gone.
  SaveHelper::OnDiamondsChange.disconnect(id);
  EXPECT_EQ(seenInFile, (std::vector<std::int32_t>{1000000, 999970}));
}

TEST_F(SaveHelperTest, EveryFieldIsKeptAndTheOthersUntouched) {
  startWith(SaveData{7, std::nullopt, 0, 2});
  EXPECT_EQ(SaveHelper::CurrentHeroId(), "base_SimpleAdventurer");  // none stored
  SaveHelper::SetShopAdLastDatetimeTicks(638000000000000000);
  SaveHelper::AddGameWithoutAd();
  // The default hero was only shown, not stored: the file still holds no hero id after two writes.
  EXPECT_EQ(SaveDataCodec::Read(file), (SaveData{7, std::nullopt, 638000000000000000, 3}));
  SaveHelper::SetCurrentHeroId("village_FireMage");
  SaveHelper::ClearGamesWithoutAds();
  EXPECT_EQ(SaveDataCodec::Read(file), (SaveData{7, "village_FireMage", 638000000000000000, 0}));
}

// A hero id with one changed byte would be written back into a file the format's own runtime
// refuses: the file is damaged, kept aside, and the game goes on from new.
TEST_F(SaveHelperTest, AHeroIdThatIsNotUtf8MakesTheFileDamaged) {
  startWith(SaveData{12, "base_SimpleAdventurer", 0, 0});
  auto bytes = savebytes::readFile(file);
  auto at = std::search(bytes.begin(), bytes.end(), std::begin("Simple"), std::end("Simple") - 1);
  ASSERT_NE(at, bytes.end());
  *at = 0xD3;
  // startWith dropped the loaded save and nothing has used it since, so the first call below reads
  // these changed bytes.
  savebytes::writeFile(file, bytes);

  engine::LogCapture log;
  EXPECT_EQ(SaveHelper::CurrentHeroId(), "base_SimpleAdventurer");
  // The default hero equals the stored one, so the hero id alone proves nothing; 0 instead of 12
  // shows that the game started from new.
  EXPECT_EQ(SaveHelper::Diamonds(), 0);
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "UTF-8"));
  auto aside = file;
  aside += ".damaged";
  EXPECT_EQ(savebytes::readFile(aside), bytes);
}

}  // namespace
