/*
 * Forwards events, screen visits and sign-ups to the current analytics service and builds the data
 * that goes with events. The builders send nothing: a caller hands their result to SendEvent with
 * the event's name.
 */
#include "services/AnalyticsHelper.h"

namespace services {

// The empty data selects the two-argument overload, so this does not call itself.
void AnalyticsHelper::SendEvent(const std::string& eventId) { SendEvent(eventId, {}); }

void AnalyticsHelper::SendEvent(const std::string& eventId, const AnalyticsData& data) {
  engine::Analytics::current().customEvent(eventId, data);
}

void AnalyticsHelper::ScreenVisit(const std::string& screenName) { engine::Analytics::current().screenVisit(screenName); }

void AnalyticsHelper::UserSignup(const std::string& network) { engine::Analytics::current().userSignup(network); }

// Shares the "result" key with EndGameVictory, whose data has no "killed_by". Stage 3 gives
// "num_stage" 3 and "result" "defeat".
AnalyticsData AnalyticsHelper::EndGameDefeat(const std::string& heroId, std::int32_t numStage,
                                             const std::string& killedBy) {
  return {{"hero_id", heroId}, {"num_stage", numStage}, {"result", "defeat"}, {"killed_by", killedBy}};
}

AnalyticsData AnalyticsHelper::EndGameVictory(const std::string& heroId, std::int32_t numStage) {
  return {{"hero_id", heroId}, {"num_stage", numStage}, {"result", "victory"}};
}

AnalyticsData AnalyticsHelper::BossDefeated(const std::string& heroId, std::int32_t numStage, const std::string& bossId) {
  return {{"hero_id", heroId}, {"num_stage", numStage}, {"boss_id", bossId}};
}

AnalyticsData AnalyticsHelper::BuyBox(const std::string& boxProductId) { return {{"boxProductId", boxProductId}}; }

// The type is passed on unchecked, so a misspelt one would be sent as it is.
AnalyticsData AnalyticsHelper::Revive(const std::string& type, const std::string& heroId, std::int32_t numStage) {
  return {{"type", type}, {"hero_id", heroId}, {"num_stage", numStage}};
}

AnalyticsData AnalyticsHelper::ReviveDeathClicked(const std::string& heroId, std::int32_t numStage) {
  return {{"hero_id", heroId}, {"num_stage", numStage}};
}

// The id goes under "loot", without the "_id" ending that the hero and boss keys have.
AnalyticsData AnalyticsHelper::RuneUpgrade(const std::string& lootId, std::int32_t toLevel) {
  return {{"loot", lootId}, {"to_level", toLevel}};
}

}  // namespace services
