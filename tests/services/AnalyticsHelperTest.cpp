/*
 * Sends analytics events through AnalyticsHelper and checks what a recording backend receives.
 * Each builder returns the key and value data for one event, and SendEvent passes it on under a
 * name that the caller chooses. The table pairs each builder's result with the data expected at
 * the other end, so a renamed key or a swapped argument shows up here.
 */
#include <gtest/gtest.h>

#include "engine/platform/RecordingAnalytics.h"
#include "services/AnalyticsHelper.h"

using services::AnalyticsData;
using services::AnalyticsHelper;

namespace {

TEST(AnalyticsHelperTest, EveryEventCarriesItsKeysAndValues) {
  struct Case {
    const char* event;
    AnalyticsData data;
    AnalyticsData expected;
  };
  const Case cases[] = {
      {"endGame", AnalyticsHelper::EndGameDefeat("base_SimpleAdventurer", 4, "forest_Wolf"),
       {{"hero_id", "base_SimpleAdventurer"}, {"num_stage", 4}, {"result", "defeat"}, {"killed_by", "forest_Wolf"}}},
      {"endGame", AnalyticsHelper::EndGameVictory("mine_Dwarf", 37),
       {{"hero_id", "mine_Dwarf"}, {"num_stage", 37}, {"result", "victory"}}},
      {"bossDefeated", AnalyticsHelper::BossDefeated("village_FireMage", 12, "forest_GoblinChief"),
       {{"hero_id", "village_FireMage"}, {"num_stage", 12}, {"boss_id", "forest_GoblinChief"}}},
      {"BuyBox", AnalyticsHelper::BuyBox("Village"), {{"boxProductId", "Village"}}},
      {"revive", AnalyticsHelper::Revive("videoWatched", "mine_Dwarf", 9),
       {{"type", "videoWatched"}, {"hero_id", "mine_Dwarf"}, {"num_stage", 9}}},
      {"revive", AnalyticsHelper::Revive("diamonds", "mine_Dwarf", 9),
       {{"type", "diamonds"}, {"hero_id", "mine_Dwarf"}, {"num_stage", 9}}},
      {"reviveDeathClicked", AnalyticsHelper::ReviveDeathClicked("mine_Dwarf", 9),
       {{"hero_id", "mine_Dwarf"}, {"num_stage", 9}}},
      {"runeUpgrade", AnalyticsHelper::RuneUpgrade("base_Sword", 3), {{"loot", "base_Sword"}, {"to_level", 3}}},
  };
  // Nothing hands this recorder to AnalyticsHelper, yet the events land in it, so it has to exist
  // before the first SendEvent.
  engine::RecordingAnalytics analytics;
  for (const Case& c : cases) AnalyticsHelper::SendEvent(c.event, c.data);
  AnalyticsHelper::SendEvent("ShopRewardedAdViewed");
  AnalyticsHelper::ScreenVisit("Heroes");
  // The eight table rows plus the two sends after the loop make ten events. The assertion ends the
  // test on a wrong count, which keeps the indexing below in range.
  ASSERT_EQ(analytics.events.size(), std::size(cases) + 2);
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(analytics.events[i].kind, "custom");
    EXPECT_EQ(analytics.events[i].name, cases[i].event);
    EXPECT_EQ(analytics.events[i].data, cases[i].expected) << cases[i].event;
  }
  EXPECT_EQ(analytics.events[std::size(cases)].name, "ShopRewardedAdViewed");
  // The event sent without data sits right after the table's rows, at index 8, and carries an
  // empty map.
  EXPECT_TRUE(analytics.events[std::size(cases)].data.empty());
  EXPECT_EQ(analytics.events.back().kind, "screen");
  EXPECT_EQ(analytics.events.back().name, "Heroes");
}

}  // namespace
