#pragma once
#include <string>
#include <vector>

#include "services/GamesServiceIds.h"

namespace services {

// Achievement progress for the games service; silent while the player is not signed in, and
// the service's answers are ignored. Ids are the game's names (GamesServiceIds).
class AchievementsHelper {
 public:
  // The four creature achievements, each raised by one for every creature killed.
  static inline const std::vector<std::string> CREATURES_DESTROYED_ACHIEVEMENT_ID = {
      GamesServiceIds::achievement_creature_killer, GamesServiceIds::achievement_creature_hunter,
      GamesServiceIds::achievement_creature_predator, GamesServiceIds::achievement_creature_exterminator};

  // Makes a hidden achievement visible.
  static void RevealAchievement(const std::string& achievementId);
  static void UnlockAchievement(const std::string& achievementId);
  static void IncrementAchievement(const std::string& achievementId, int steps);
};

}  // namespace services
