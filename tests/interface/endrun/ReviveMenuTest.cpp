// The revive offer of the pack's game scene: a second life for diamonds or for a video, once.
#include "interface/endrun/ReviveMenu.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/platform/RecordingAdsService.h"
#include "engine/platform/RecordingAnalytics.h"
#include "engine/ui/Button.h"
#include "interface/WidgetRefs.h"
#include "interface/endrun/ReviveRewardedAdButton.h"
#include "services/save/SaveHelper.h"
#include "support/PackGame.h"
#include "support/PackHudScene.h"
#include "support/ScriptedRandom.h"
#include "turn/characters/Hero.h"
#include "world/board/InGameEntity.h"
#include "world/health/IsAlive.h"

namespace {

using engine::ShowResult;
using interface::ReviveMenu;
using services::SaveHelper;

// Offer brings a run to the open revive screen and fills game, hero and screen; the other helpers
// need that done first. Revivals are counted through the menu's signal, apart from the state of
// the hero, so a double revival shows even when the hero looks right.
class ReviveOffer : public testsupport::PackHudScene {
 protected:
  ReviveOffer() { revives_ = ReviveMenu::OnRevive.connect([this] { ++revived; }); }
  // The signal is static and outlives the fixture. A handler left connected would later count into
  // a destroyed object.
  ~ReviveOffer() override { ReviveMenu::OnRevive.disconnect(revives_); }

  // A run whose hero has just been offered a second life by a goblin's blow.
  void Offer(int diamonds) {
    // This is an amount to add, not a balance to reach. Callers who want a certain balance pass
    // the difference, which may be negative.
    SaveHelper::AddDiamonds(diamonds);
    world::GameData::reviveMenuIsOpen = false;  // a case before may have left its offer open
    game = testsupport::StartPackGame(runtime, driver, 10.0);
    ASSERT_NE(game, nullptr);
    hero = game->Hero();
    world::EntitySimpleStruct killer;
    killer.entityId = "forest_Goblin";
    {
      // The block confines the scripted draws to the blow itself; they are gone before the frames
      // below run.
      testsupport::ScriptedRandom draws;
      draws.ints = {0};  // the offer is made
      hero->object()->getComponent<turn::Hero>()->BeforeDeath(killer);
    }
    // The screen comes some frames after the blow, and its instance is read only once it reports
    // itself open.
    ASSERT_TRUE(driver.runUntil([] { return ReviveMenu::IsOpen(); }, 5.0, "the revive screen"));
    screen = ReviveMenu::instance;
  }
  engine::ui::Button* Diamonds() const { return interface::componentOf<engine::ui::Button>(screen->diamondsButton); }
  engine::ui::Button* Video() const {
    // Found by name, so renaming Menu or Video in the scene breaks this lookup.
    return screen->object()->findChild("Menu")->findChild("Video")->getComponent<engine::ui::Button>();
  }
  // Both halves are needed: the hero is back on the board and the game no longer counts the offer
  // as open.
  bool Revived() const { return hero->object()->activeSelf() && !world::GameData::reviveMenuIsOpen; }
  std::vector<std::string> Events() const {
    std::vector<std::string> names;
    for (const auto& event : analytics.events) names.push_back(event.name);
    return names;
  }

  engine::RecordingAdsService ads;
  engine::RecordingAnalytics analytics;
  turn::GameController* game = nullptr;
  world::InGameEntity* hero = nullptr;
  ReviveMenu* screen = nullptr;
  int revived = 0;

 private:
  engine::ConnectionId revives_{};
};

TEST_F(ReviveOffer, DiamondsReviveOnceWhenTheBalanceCoversThem) {
  // The price is 20, and the rows stand around it: one short, exactly enough, and enough with 25
  // left over.
  struct Case {
    int balance;
    bool revives;
    int after;
  } cases[] = {{19, false, 19}, {20, true, 0}, {45, true, 25}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.balance);
    // The save carries over between cases, so only the difference is added: after the first case
    // leaves 19, the second adds 1 to reach 20.
    ASSERT_NO_FATAL_FAILURE(Offer(c.balance - SaveHelper::Diamonds()));
    EXPECT_EQ(Diamonds()->interactable, c.revives);
    // Called past the button, so a balance of 19 must be refused by the method itself and not just
    // by a greyed button.
    screen->DiamondsClicked();
    screen->DiamondsClicked();  // a second press in the same frame
    EXPECT_EQ(Revived(), c.revives);
    EXPECT_EQ(revived, c.revives ? 1 : 0);
    EXPECT_EQ(SaveHelper::Diamonds(), c.after);
    EXPECT_EQ(ReviveMenu::IsOpen(), !c.revives);
    if (c.revives) {
      auto* health = hero->object()->getComponent<world::IsAlive>();
      EXPECT_GE(health->Health(), health->HealthMax() / 2);
      // Fatal, because the next line reads the first event.
      ASSERT_EQ(Events(), std::vector<std::string>{"revive"});
      EXPECT_EQ(std::get<std::string>(analytics.events[0].data.at("type")), "diamonds");
      EXPECT_TRUE(driver.runUntil([this] { return game->HeroCanPlay(); }, 5.0, "the hero's turn"));
    }
    // Events and count go back to nothing, or the next case would see this one's.
    analytics.events.clear();
    revived = 0;
  }
}

TEST_F(ReviveOffer, AVideoRevivesOnlyWhenFinishedAndOnlyOnce) {
  struct Case {
    ShowResult result;
    engine::LogLevel level;
    const char* message;
  } cases[] = {{ShowResult::Finished, engine::LogLevel::Info, ""},
               {ShowResult::Skipped, engine::LogLevel::Warning, "Video was skipped - Do NOT reward the player"},
               {ShowResult::Failed, engine::LogLevel::Error, "Video failed to show"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // Thirty covers the price of 20, so when the diamonds are refused further down, the cause is
    // the video attempt and not the balance.
    ASSERT_NO_FATAL_FAILURE(Offer(30 - SaveHelper::Diamonds()));
    // Makes the count differ from zero, so that a reset by a finished video can be told from no
    // change.
    SaveHelper::AddGameWithoutAd();
    const int withoutAds = SaveHelper::NumGamesWithoutAds();
    ads.readyPlacements = {"revivead"};
    driver.step();
    ASSERT_TRUE(Video()->interactable);
    Video()->click();
    EXPECT_FALSE(Diamonds()->interactable) << "the diamonds go for the rest of the offer";
    EXPECT_FALSE(Video()->interactable);
    // Opened just before the answer, so a message logged earlier cannot satisfy the check.
    engine::LogCapture log;
    ads.answerVideo(c.result);
    const bool finished = c.result == ShowResult::Finished;
    if (!finished) {
      EXPECT_TRUE(log.contains(c.level, c.message));
    }
    driver.runFor(0.2);
    EXPECT_EQ(Revived(), finished);
    EXPECT_EQ(revived, finished ? 1 : 0);
    EXPECT_EQ(SaveHelper::Diamonds(), 30) << "a video costs nothing";
    // Only a video watched to its end starts the count of games without ads afresh.
    EXPECT_EQ(SaveHelper::NumGamesWithoutAds(), finished ? 0 : withoutAds);
    if (!finished) {
      EXPECT_TRUE(ReviveMenu::IsOpen());
      EXPECT_TRUE(Video()->interactable) << "the video may be tried again while it is ready";
      screen->DiamondsClicked();
      EXPECT_FALSE(Revived()) << "but not the diamonds";
      // Had the press been accepted, 10 would be left.
      EXPECT_EQ(SaveHelper::Diamonds(), 30);
    }
    revived = 0;
    analytics.events.clear();
  }
}

TEST_F(ReviveOffer, ASecondFinishedResultOrAPaymentAfterAVideoGivesNothingMore) {
  ASSERT_NO_FATAL_FAILURE(Offer(40));
  ads.readyPlacements = {"revivead"};
  driver.step();
  Video()->click();
  ads.answerVideo(ShowResult::Finished);
  // The balance of 40 would cover the price, and no frame has run since the answer, so the claim
  // already made is what has to stop this payment.
  screen->DiamondsClicked();
  // Another copy of the answer, as a service that reports twice would send.
  EXPECT_FALSE(screen->ClaimByVideo());
  driver.runFor(0.2);
  EXPECT_EQ(revived, 1);
  // Still 40: neither the payment nor the second claim took anything.
  EXPECT_EQ(SaveHelper::Diamonds(), 40);
}

TEST_F(ReviveOffer, RefusingEndsTheRunAndAVideoFinishingLaterRevivesNobody) {
  ASSERT_NO_FATAL_FAILURE(Offer(0));
  ads.readyPlacements = {"revivead"};
  driver.step();
  // The video is left unanswered on purpose, so that the refusal comes while it is still running.
  Video()->click();
  ASSERT_TRUE(harness.tap("Game/MenuManager/ReviveMenu/Menu/Refuse"));
  EXPECT_TRUE(game->IsGameOver());
  EXPECT_FALSE(ReviveMenu::IsOpen());
  ASSERT_EQ(Events(), std::vector<std::string>{"reviveDeathClicked"});
  // The result arrives after the run has ended and the offer has closed; it must find nobody to
  // revive.
  ads.answerVideo(ShowResult::Finished);
  driver.runFor(0.2);
  EXPECT_EQ(revived, 0);
  EXPECT_FALSE(hero->object()->activeSelf());
}

TEST_F(ReviveOffer, TheBackKeyLeavesTheOfferOpen) {
  ASSERT_NO_FATAL_FAILURE(Offer(0));
  harness.pressBack();
  driver.step(2);
  EXPECT_TRUE(ReviveMenu::IsOpen());
  // The flag is checked beside the screen, since the game could otherwise go on behind an offer
  // that is still showing.
  EXPECT_TRUE(world::GameData::reviveMenuIsOpen);
}

}  // namespace
