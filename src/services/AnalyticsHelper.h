#pragma once
#include <cstdint>
#include <string>

#include "engine/platform/Analytics.h"

namespace services {

using AnalyticsData = engine::AnalyticsData;

// The game's analytics events, fire and forget. The events and their keys:
//   "endGame"              "hero_id", "num_stage", "result" ("defeat" with "killed_by", or "victory")
//   "bossDefeated"         "hero_id", "num_stage", "boss_id"
//   "BuyBox"               "boxProductId"
//   "revive"               "type" ("videoWatched" or "diamonds"), "hero_id", "num_stage"
//   "reviveDeathClicked"   "hero_id", "num_stage"
//   "runeUpgrade"          "loot", "to_level"
//   "ShopRewardedAdViewed" none
// and the standard screen visits ("Boxes", "Heroes") and user sign-up.
class AnalyticsHelper {
 public:
  static void SendEvent(const std::string& eventId);
  static void SendEvent(const std::string& eventId, const AnalyticsData& data);
  static void ScreenVisit(const std::string& screenName);
  static void UserSignup(const std::string& network);

  // The events' data, so that every sender spells the keys alike.
  static AnalyticsData EndGameDefeat(const std::string& heroId, std::int32_t numStage, const std::string& killedBy);
  static AnalyticsData EndGameVictory(const std::string& heroId, std::int32_t numStage);
  static AnalyticsData BossDefeated(const std::string& heroId, std::int32_t numStage, const std::string& bossId);
  static AnalyticsData BuyBox(const std::string& boxProductId);
  // type is "videoWatched" or "diamonds".
  static AnalyticsData Revive(const std::string& type, const std::string& heroId, std::int32_t numStage);
  static AnalyticsData ReviveDeathClicked(const std::string& heroId, std::int32_t numStage);
  static AnalyticsData RuneUpgrade(const std::string& lootId, std::int32_t toLevel);
};

}  // namespace services
