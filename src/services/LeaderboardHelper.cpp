/*
 * Reports best scores and boss counts to the games service under their resolved leaderboard ids,
 * and unlocks achievements that depend on the score.
 */
#include "services/LeaderboardHelper.h"

#include "engine/platform/GamesService.h"
#include "engine/base/Log.h"
#include "services/AchievementsHelper.h"
#include "services/GamesServiceIds.h"

namespace services {

void LeaderboardHelper::SubmitBestScore(const std::string& heroId, int score) {
  if (score >= kAdventurerScore) {
    AchievementsHelper::UnlockAchievement(GamesServiceIds::achievement_adventurer);
    // Nested, so the higher threshold must stay above the lower: 499 unlocks nothing, 500 to 749
    // the first, and 750 or more both.
    if (score >= kMasterAdventurerScore)
      AchievementsHelper::UnlockAchievement(GamesServiceIds::achievement_master_adventurer);
  }
  // Sent for every score, also one that is no new record; no comparison is made here.
  engine::GamesService::current().reportScore(
      score, GamesServiceIds::Resolve(GamesServiceIds::leaderboard_best_scores), heroId, nullptr);
}

void LeaderboardHelper::SubmitBossesDefeatedScore(int bossesDefeated) {
  engine::Log::info("Boss vaincus : " + std::to_string(bossesDefeated));
  engine::GamesService::current().reportScore(
      bossesDefeated, GamesServiceIds::Resolve(GamesServiceIds::leaderboard_bosses_defeated), "", nullptr);
}

}  // namespace services
