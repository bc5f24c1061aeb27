#include <functional>

#include <gtest/gtest.h>

#include "engine/objects/EngineComponents.h"
#include "engine/time/FrameDriver.h"
#include "engine/time/LocalClock.h"
#include "engine/base/Log.h"
#include "engine/platform/RecordingAdsService.h"
#include "engine/ui/Button.h"
#include "engine/platform/RecordingAnalytics.h"
#include "engine/objects/Runtime.h"
#include "engine/drawing/SpriteRenderer.h"
#include "engine/drawing/TextRenderer.h"
#include "engine/objects/Template.h"
#include "services/AdsServiceScript.h"
#include "services/HomeBannerAd.h"
#include "services/ServicesComponents.h"
#include "services/ShopRewardedAdButton.h"
#include "services/SoundManager.h"
#include "services/save/SaveHelper.h"
#include "support/TempDataFolder.h"

using engine::LocalClock;
using engine::ShowResult;
using services::SaveHelper;
using services::ShopRewardedAdButton;
using Calls = std::vector<std::string>;

namespace {

// Saved times and the clock are both in ticks, so waits can be added to them directly.
constexpr std::int64_t kSecond = LocalClock::kTicksPerSecond;
constexpr std::int64_t kMinute = LocalClock::kTicksPerMinute;
// Some afternoon in the twenty-first century, in ticks.
constexpr std::int64_t kStart = 638'000'000'000'000'000;

// The button finds its parts by name: "Particles", "WatchAd", "Label" and the others must match
// the children below. "GreyDiamond" has no child, being the sprite that "Icon" switches to. The
// particles start inactive, so seeing them active later means that the reward switched them on.
const char* kShop = R"({
  "name": "Shop",
  "components": [ { "type": "ShopRewardedAdButton", "videoWatchedParticles": "Particles",
                    "watchAdText": "WatchAd", "backgroundImage": "Background", "sound": "Click",
                    "text": "Label", "icon": "Icon", "alternativeIcon": "GreyDiamond", "button": "Press" } ],
  "children": [ { "name": "Particles", "active": false }, { "name": "WatchAd" }, { "name": "Background" },
                { "name": "Label", "components": [ { "type": "TextRenderer" } ] },
                { "name": "Icon", "components": [ { "type": "SpriteRenderer", "sprite": "Diamond" } ] },
                { "name": "Press", "components": [ { "type": "Button" } ] } ]
})";

class AdsTest : public ::testing::Test {
 protected:
  AdsTest() {
    engine::registerEngineComponents();
    services::registerServicesComponents();
    LocalClock::set(kStart);
  }
  // Clock and reachability are static and would otherwise carry their forced values into the next
  // test.
  ~AdsTest() override {
    LocalClock::set(std::nullopt);
    engine::Reachability::set(std::nullopt);
  }

  ShopRewardedAdButton* makeButton() {
    auto t = engine::Template::parse(kShop, "shop");
    return t->instantiate()->getComponent<ShopRewardedAdButton>();
  }
  template <class T>
  T* child(ShopRewardedAdButton* button, const std::string& name) {
    // The name must be one of the children in kShop, because the result of the search is used
    // unchecked.
    return button->object()->findChild(name)->getComponent<T>();
  }
  bool childActive(ShopRewardedAdButton* button, const std::string& name) {
    return button->object()->findChild(name)->activeSelf();
  }

  // Declared first and so destroyed last, after the services and the runtime that work while it
  // exists.
  testsupport::TempDataFolder folder;
  engine::RecordingAdsService ads;
  engine::RecordingAnalytics analytics;
  engine::Runtime runtime;
  // Holds on to runtime, so it has to be declared after it.
  engine::FrameDriver driver{runtime};
};

TEST_F(AdsTest, TheButtonCountsTenMinutesFromTheLastVideosStart) {
  struct Case {
    const char* what;
    std::int64_t saved;
    std::int64_t now;
    bool ready;
    bool online;
    std::string text;
    bool pressable;
  };
  // The label shows ten minutes less the time since the saved start. After 9:05 that is 00:55;
  // after 9:05.5 there are 54.5 seconds left and the fraction is cut off, giving 00:54. A saved 0
  // stands for no video yet. A negative elapsed time counts as none, so the wait shows 10:00 and
  // not 70:00.
  const Case cases[] = {
      {"just watched", kStart, kStart, true, true, "10:00", false},
      {"9:05 later", kStart, kStart + 9 * kMinute + 5 * kSecond, true, true, "00:55", false},
      {"9:05.5 later", kStart, kStart + 9 * kMinute + 55 * kSecond / 10, true, true, "00:54", false},
      {"10 minutes later", kStart, kStart + 10 * kMinute, true, true, "FREE!", true},
      {"never watched", 0, kStart, true, true, "FREE!", true},
      {"placement not ready", 0, kStart, false, true, "", false},
      {"offline", 0, kStart, true, false, "", false},
      {"clock moved back an hour", kStart, kStart - 60 * kMinute, true, true, "10:00", false},
  };
  for (const Case& c : cases) {
    // Save, clock, network and placement are all set before the button is made, as its text is
    // read straight after creation with no frame in between.
    SaveHelper::SetShopAdLastDatetimeTicks(c.saved);
    LocalClock::set(c.now);
    engine::Reachability::set(c.online);
    ads.readyPlacements = c.ready ? std::set<std::string>{"shopdiamonds"} : std::set<std::string>{};
    ShopRewardedAdButton* button = makeButton();
    EXPECT_EQ(button->Text(), c.text) << c.what;
    EXPECT_EQ(button->Interactable(), c.pressable) << c.what;
    EXPECT_EQ(button->IconsAvailable(), c.pressable) << c.what;
    EXPECT_EQ(child<engine::TextRenderer>(button, "Label")->text, c.text) << c.what;
    EXPECT_EQ(child<engine::SpriteRenderer>(button, "Icon")->sprite, c.pressable ? "Diamond" : "GreyDiamond") << c.what;
    EXPECT_EQ(childActive(button, "WatchAd"), c.pressable) << c.what;
    EXPECT_EQ(childActive(button, "Background"), c.pressable) << c.what;
    button->object()->destroy();
    // Lets the destruction happen, so that the next case starts without the old button.
    driver.step();
  }
}

TEST_F(AdsTest, AClockMovedBackLocksTheVideoForTenMinutesAtMost) {
  SaveHelper::SetShopAdLastDatetimeTicks(kStart + 24 * 60 * kMinute);  // the clock had been a day ahead
  ads.readyPlacements = {"shopdiamonds"};
  ShopRewardedAdButton* button = makeButton();
  EXPECT_EQ(button->Text(), "10:00");
  // The saved time lay a day ahead and is pulled back to now. Left as it was, it would have locked
  // the button for a day and ten minutes.
  EXPECT_EQ(SaveHelper::ShopAdLastDatetimeTicks(), kStart);
  LocalClock::set(kStart + 10 * kMinute);
  // No call to CheckAd() here: the button notices by itself, within these 0.2 seconds, that the
  // wait is over.
  driver.runFor(0.2);
  EXPECT_EQ(button->Text(), "FREE!");
  EXPECT_TRUE(button->Interactable());
}

TEST_F(AdsTest, TheButtonIsPressableExactlyWhenAVideoCanBeWatchedAndItsClickShowsIt) {
  ShopRewardedAdButton* button = makeButton();
  auto* press = child<engine::ui::Button>(button, "Press");
  EXPECT_FALSE(press->interactable);
  // click() reports whether the press was accepted, and a button that is not interactable refuses
  // it.
  EXPECT_FALSE(press->click());
  ads.readyPlacements = {"shopdiamonds"};
  // Checks at once instead of waiting for the button's own next look.
  button->CheckAd();
  EXPECT_TRUE(press->interactable);
  EXPECT_TRUE(press->click());
  EXPECT_EQ(ads.calls, (Calls{"Show(shopdiamonds)"}));
  // Showing the video has started the wait, so the button locks before any answer has come.
  EXPECT_FALSE(press->interactable);
}

TEST_F(AdsTest, AFinishedVideoRewardsOnceATenthOfASecondLater) {
  ads.readyPlacements = {"shopdiamonds"};
  // Two games are counted so that the reset to 0 after the reward can be seen.
  SaveHelper::AddGameWithoutAd();
  SaveHelper::AddGameWithoutAd();
  const int before = SaveHelper::Diamonds();
  ShopRewardedAdButton* button = makeButton();
  ASSERT_TRUE(button->Interactable());
  LocalClock::set(kStart + 3 * kSecond);
  button->ShowAd();
  button->ShowAd();  // a second press before the answer shows nothing more
  EXPECT_EQ(ads.calls, (Calls{"Show(shopdiamonds)"}));
  // The wait runs from the moment the video is shown, not from its end or from the reward.
  EXPECT_EQ(SaveHelper::ShopAdLastDatetimeTicks(), kStart + 3 * kSecond);
  EXPECT_FALSE(button->Interactable());

  ads.answerVideo(ShowResult::Finished);
  // The event is sent with the answer itself, while the diamonds are still to come.
  ASSERT_EQ(analytics.events.size(), 1u);
  EXPECT_EQ(analytics.events[0].name, "ShopRewardedAdViewed");
  EXPECT_TRUE(analytics.events[0].data.empty());
  EXPECT_EQ(SaveHelper::Diamonds(), before);
  // Five frames are not enough for the tenth of a second; the sixth brings the diamonds.
  driver.step(5);
  EXPECT_EQ(SaveHelper::Diamonds(), before);
  driver.step(1);
  EXPECT_EQ(SaveHelper::Diamonds(), before + 20);
  EXPECT_EQ(SaveHelper::NumGamesWithoutAds(), 0);
  EXPECT_TRUE(childActive(button, "Particles"));
  LocalClock::set(kStart + 6 * kSecond);
  driver.runFor(1);
  EXPECT_EQ(SaveHelper::Diamonds(), before + 20);
  // The video started at second 3 and the clock now stands at second 6, so 3 seconds of the ten
  // minutes are gone.
  EXPECT_EQ(button->Text(), "09:57");
}

// The reward is earned once the video finished: neither the screen going (a scene change),
// nor music started at once, nor an answer that comes after the button is gone loses it.
TEST_F(AdsTest, AFinishedVideosRewardIsNeverLost) {
  struct Case {
    const char* name;
    bool buttonGoneBeforeTheAnswer;
    std::function<void()> afterTheAnswer;
  } cases[] = {
      {"the scene changes", false, [this] { runtime.clearScene(); }},
      {"music starts", false, [] { services::SoundManager::instance->PlayMusic(engine::SoundLibrary::clip("Click"), false); }},
      {"the button went first", true, [] {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ads.readyPlacements = {"shopdiamonds"};
    // Made anew for each case, since clearScene() at the end of the loop takes it away, and the
    // music case reaches it through SoundManager::instance.
    engine::Object::create("SoundManager")->addComponent<services::SoundManager>();
    const int before = SaveHelper::Diamonds();
    ShopRewardedAdButton* button = makeButton();
    button->ShowAd();
    // The answer then arrives for a button that no longer exists, so the reward must not depend on
    // it.
    if (c.buttonGoneBeforeTheAnswer) {
      button->object()->destroy();
      driver.step();
    }
    ads.answerVideo(ShowResult::Finished);
    c.afterTheAnswer();
    // Long enough for the tenth of a second between answer and reward.
    driver.runFor(0.2);
    EXPECT_EQ(SaveHelper::Diamonds(), before + 20);
    runtime.clearScene();
    driver.step();
    // Saved times outlast the scene. Eleven minutes carry the clock past the ten-minute wait, or
    // the next case's button could not show a video.
    LocalClock::set(LocalClock::nowTicks() + 11 * kMinute);
  }
}

// The local service's video plays on real time, the game clock stopped or not, and ends.
TEST(LocalAds, AVideoFinishesAfterItsSecondsOfFrames) {
  engine::LocalAdsService local;
  // The service is a local of this test, so it has to be uninstalled before the test returns.
  engine::AdsService::install(&local);
  engine::Runtime runtime;
  engine::FrameDriver driver{runtime, false};
  local.initialize("game", true);
  std::vector<ShowResult> results;
  local.show("revivead", [&](ShowResult result) { results.push_back(result); });
  // With the game clock stopped, a video counted in game time would never end. The scale is global
  // and is put back to 1 below.
  engine::Time::setTimeScale(0);
  // Stops half a second short of the end; the further second then passes it by half a second.
  driver.runFor(engine::LocalAdsService::kVideoSeconds - 0.5);
  EXPECT_TRUE(results.empty());
  EXPECT_TRUE(local.videoShowing());
  driver.runFor(1);
  engine::Time::setTimeScale(1);
  EXPECT_EQ(results, std::vector<ShowResult>{ShowResult::Finished});
  EXPECT_FALSE(local.videoShowing());
  engine::AdsService::install(nullptr);
}

TEST_F(AdsTest, ASkippedOrFailedVideoGivesNothingAndStillRestartsTheWait) {
  struct Case {
    ShowResult result;
    engine::LogLevel level;
    const char* message;
  };
  for (const Case& c : {Case{ShowResult::Skipped, engine::LogLevel::Warning, "Video was skipped - Do NOT reward the player"},
                        Case{ShowResult::Failed, engine::LogLevel::Error, "Video failed to show"}}) {
    // Undoes the wait started by the previous case, so the button is ready again.
    SaveHelper::SetShopAdLastDatetimeTicks(0);
    // Makes the counter positive: a video that was not finished must leave it alone, unlike a
    // reward, which sets it to 0.
    SaveHelper::AddGameWithoutAd();
    ads.readyPlacements = {"shopdiamonds"};
    ShopRewardedAdButton* button = makeButton();
    engine::LogCapture log;
    button->ShowAd();
    ads.answerVideo(c.result);
    EXPECT_TRUE(log.contains(c.level, c.message)) << c.message;
    // Well past the reward's delay, so a payment made by mistake would show up.
    driver.runFor(0.5);
    EXPECT_EQ(SaveHelper::Diamonds(), 0) << c.message;
    EXPECT_GT(SaveHelper::NumGamesWithoutAds(), 0) << c.message;
    EXPECT_TRUE(analytics.events.empty()) << c.message;
    // The clock has not moved since the press, so the full wait is still to run.
    EXPECT_EQ(button->Text(), "10:00") << c.message;
    EXPECT_FALSE(button->Interactable()) << c.message;
    button->object()->destroy();
    driver.step();
  }
}

TEST_F(AdsTest, TheBannerShowsAfterThreeRunsWithoutAdsOnceItsPlacementIsReady) {
  for (int runs : {2, 3}) {
    // The counter is saved and would otherwise carry over from the first case into the second.
    SaveHelper::ClearGamesWithoutAds();
    for (int i = 0; i < runs; ++i) SaveHelper::AddGameWithoutAd();
    ads.calls.clear();
    ads.readyPlacements.clear();
    engine::LogCapture log;
    engine::Object* home = engine::Object::create("Home");
    home->addComponent<services::HomeBannerAd>();
    driver.step();
    // Whether a banner is due is decided on the first frame, before its placement is ready.
    EXPECT_EQ(log.contains(engine::LogLevel::Info, "Banner ad"), runs == 3) << runs;
    driver.runFor(0.4);
    ads.readyPlacements = {"homebanner"};
    // The placement is ready from 0.4 seconds on, but at 0.45 the next check has not come yet. The
    // 0.1 that follows leads past the half second.
    driver.runFor(0.05);
    EXPECT_TRUE(ads.calls.empty()) << runs;  // checked every half second
    driver.runFor(0.1);
    EXPECT_EQ(ads.calls, runs == 3 ? Calls{"ShowBanner(homebanner)"} : Calls{}) << runs;
    // Showing the banner sets the counter back to 0; with two runs it stays at 2.
    EXPECT_EQ(SaveHelper::NumGamesWithoutAds(), runs == 3 ? 0 : runs) << runs;
    home->destroy();
    driver.step();
  }
}

TEST_F(AdsTest, TheServiceStartsOnceOnlineAndIsRetriedUntilInitialised) {
  engine::Reachability::set(false);
  // Makes each attempt fail until it is set to true, which forces the script to retry.
  ads.initializes = false;
  engine::LogCapture log;
  engine::Object::create("Home")->addComponent<services::AdsServiceScript>();
  driver.step();
  driver.runFor(0.3);
  // Offline the service is not even asked.
  EXPECT_TRUE(ads.calls.empty());
  engine::Reachability::set(true);
  driver.runFor(0.3);
  EXPECT_EQ(ads.calls, (Calls{"Initialize(upward-local, test)", "Initialize(upward-local, test)"}));
  EXPECT_TRUE(log.contains(engine::LogLevel::Warning, "test mode"));
  ads.initializes = true;
  driver.runFor(1);
  // One more attempt succeeds and is the last. At the earlier pace of two in 0.3 seconds, a whole
  // second would have brought several more.
  EXPECT_EQ(ads.calls.size(), 3u);
  // The retry routine has ended and does not stay behind idle.
  EXPECT_EQ(runtime.routines().count(), 0u);
}

}  // namespace
