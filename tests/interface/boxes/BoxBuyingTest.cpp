/*
 * Buys boxes through the "Boxes" scene and checks what a purchase leaves behind: the balance, the
 * unlocked boxes, the sound, the reported events and the environments of the next run. The tests
 * go through Buy, except the one for a failing save, which takes the same steps by hand because it
 * has to block the disk between opening the screen and pressing buy. Diamonds are saved before the
 * scene is loaded, and the checks then read the save helpers as well as the screen.
 */
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/platform/RecordingAnalytics.h"
#include "engine/platform/RecordingGamesService.h"
#include "engine/time/FrameDriver.h"
#include "interface/boxes/BoxesScene.h"
#include "services/save/BoxesSaveHelper.h"
#include "services/save/SaveHelper.h"
#include "support/PackGame.h"
#include "turn/GameController.h"
#include "world/level/LevelManager.h"

namespace {

using services::BoxesSaveHelper;
using services::SaveHelper;

class BoxBuyingTest : public boxestest::BoxesScene {
 protected:
  // Opens the box's screen with that many diamonds saved and presses buy; the balance
  // changes it raised.
  int Buy(const std::string& boxId, int diamonds) {
    // The diamonds come before the counter below is connected, so a change raised by this credit
    // is not taken for a payment.
    SaveHelper::AddDiamonds(diamonds);
    Load();
    OpenBox(boxId);
    int changes = 0;
    // Declared after the count it refers to, the connection is dropped first on return, so no
    // later change can write to a dead variable.
    engine::ScopedConnection<> counting{SaveHelper::OnDiamondsChange, [&changes] { ++changes; }};
    // The tap's result is left unchecked on purpose: an owned or free box shows no buy button, and
    // the expected answer is then 0 changes.
    harness.tap(std::string(kMenu) + "Purchase/Buy");
    return changes;
  }
};

// One purchase attempt and the state expected after it; a change count above 0 also means the box
// was bought.
struct BuyCase {
  const char* what;
  const char* box;
  int diamonds;
  int changes;
  int balance;
  // Compared as a whole vector, so the order counts: the free boxes first, then Village, then the
  // Money box that comes with it.
  std::vector<std::string> unlocked;
};

class BuyTable : public BoxBuyingTest, public ::testing::WithParamInterface<BuyCase> {};

TEST_P(BuyTable, ABoxIsBoughtOnceWithEnoughDiamonds) {
  const BuyCase& c = GetParam();
  EXPECT_EQ(Buy(c.box, c.diamonds), c.changes) << c.what;
  EXPECT_EQ(SaveHelper::Diamonds(), c.balance) << c.what;
  EXPECT_EQ(BoxesSaveHelper::BoxesUnlocked(), c.unlocked) << c.what;
  const bool bought = c.changes > 0;
  EXPECT_EQ(SoundsPlayed("Unlock"), bought ? 1 : 0) << c.what;
  if (bought) {
    EXPECT_FALSE(Shown("Purchase/Buy")) << c.what;
    EXPECT_TRUE(Shown("Purchase/Owned")) << c.what;
    EXPECT_FALSE(harness.find(std::string("Boxes/BoxesCanvas/Tiles/") + c.box + "/Padlock")->activeSelf()) << c.what;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, BuyTable,
    ::testing::Values(
        // The village comes with the money box: both unlocked, one payment, one change.
        BuyCase{"exactly the price", "Village", 150, 1, 0, {"Base", "Forest", "Village", "Money"}},
        BuyCase{"more than the price", "Money", 130, 1, 30, {"Base", "Forest", "Money"}},
        BuyCase{"one diamond short", "Village", 149, 0, 149, {"Base", "Forest"}},
        BuyCase{"a box on the house", "Forest", 500, 0, 500, {"Base", "Forest"}}),
    [](const auto& info) {
      // GoogleTest accepts only letters, digits and underscores in these names, so "exactly the
      // price" becomes "exactly_the_price".
      std::string name = info.param.what;
      for (char& c : name)
        if (c == ' ') c = '_';
      return name;
    });

// The Money box costs 100 (130 leaves 30 in the table above), so 300 would pay for it: only the
// ownership stops the payment.
TEST_F(BoxBuyingTest, ABoxAlreadyOwnedIsNotPaidTwice) {
  BoxesSaveHelper::Unlock("Money");
  EXPECT_EQ(Buy("Money", 300), 0);
  EXPECT_EQ(SaveHelper::Diamonds(), 300);
}

// The balance is written before the box: when it cannot be, nothing is bought and nothing paid,
// in memory as on disk.
TEST_F(BoxBuyingTest, APaymentThatCannotBeSavedUnlocksNothing) {
  SaveHelper::AddDiamonds(200);
  Load();
  OpenBox("Village");
  const auto blocker = data.path() / "kr_sv__save.dat.tmp";
  // A directory standing where the temporary save file goes makes the write fail. Its child keeps
  // it from being empty, so a plain remove could not clear the way.
  std::filesystem::create_directories(blocker / "in-the-way");
  engine::LogCapture log;
  harness.tap(std::string(kMenu) + "Purchase/Buy");
  EXPECT_TRUE(log.contains(engine::LogLevel::Error, "Village"));
  EXPECT_FALSE(BoxesSaveHelper::IsUnlock("Village"));
  EXPECT_FALSE(BoxesSaveHelper::IsUnlock("Money"));
  EXPECT_EQ(SaveHelper::Diamonds(), 200);
  EXPECT_TRUE(Shown("Purchase/Buy"));
  EXPECT_EQ(SoundsPlayed("Unlock"), 0);
  std::filesystem::remove_all(blocker);
  // With the saves in memory dropped, the two checks below read the disk again and find the 200
  // written before the blocker was there.
  services::forgetLoadedSaves();
  EXPECT_EQ(SaveHelper::Diamonds(), 200);
  EXPECT_FALSE(BoxesSaveHelper::IsUnlock("Village"));
}

TEST_F(BoxBuyingTest, APurchaseRevealsTheTilesAchievementsAndIsReported) {
  // Both recorders must exist before Buy, since they hold only what is reported during their
  // lifetime.
  engine::RecordingGamesService games;
  games.signedIn = true;
  engine::RecordingAnalytics analytics;
  ASSERT_EQ(Buy("Village", 150), 1);
  auto said = [&games](const std::string& part) {
    return std::count_if(games.calls.begin(), games.calls.end(),
                         [&part](const std::string& call) { return call.find(part) != std::string::npos; });
  };
  // Exactly one call each: an achievement reported twice fails as surely as one left out.
  EXPECT_EQ(said("upward.super_tirsa, 0"), 1);
  EXPECT_EQ(said("upward.he_is_not_mad_anymore, 0"), 1);
  EXPECT_EQ(said("upward.the_beginning_of_a_collection, 100"), 1);
  int buys = 0;
  for (const auto& event : analytics.events)
    if (event.kind == "custom" && event.name == "BuyBox") {
      ++buys;
      EXPECT_EQ(event.data.at("boxProductId"), engine::AnalyticsValue(std::string("Village")));
    }
  EXPECT_EQ(buys, 1);
}

// The run start reads the boxes owned: the village's stages join the run's environments.
TEST_F(BoxBuyingTest, ARunAfterThePurchasePlaysTheBoughtEnvironment) {
  ASSERT_EQ(Buy("Village", 150), 1);
  engine::FrameDriver driver(runtime, false);
  ASSERT_NE(testsupport::StartPackGame(runtime, driver, 10), nullptr);
  const auto& environments = world::LevelManager::instance()->EnvironmentIds();
  EXPECT_NE(std::find(environments.begin(), environments.end(), "Village"), environments.end());
}

}  // namespace
