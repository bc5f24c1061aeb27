#pragma once
#include <string>

namespace services {

// Scores for the games service's leaderboards, sent whatever the sign-in (the service deals
// with them); answers are ignored.
class LeaderboardHelper {
 public:
  static constexpr int kAdventurerScore = 500;
  static constexpr int kMasterAdventurerScore = 750;

  // Unlocks the score achievements the score reaches, then posts it tagged with the hero.
  static void SubmitBestScore(const std::string& heroId, int score);
  static void SubmitBossesDefeatedScore(int bossesDefeated);
};

}  // namespace services
