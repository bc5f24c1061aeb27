/*
 * Passes achievement progress to the games service under the id that Resolve returns. Every call
 * goes through signedInService, which checks the sign-in anew; progress made while signed out is
 * dropped, not kept for later.
 */
#include "services/AchievementsHelper.h"

#include "engine/platform/GamesService.h"

namespace services {

namespace {
engine::GamesService* signedInService() {
  auto& service = engine::GamesService::current();
  return service.isAuthenticated() ? &service : nullptr;
}
}  // namespace

// Reports 0 to reveal without completing; UnlockAchievement reports 100.
void AchievementsHelper::RevealAchievement(const std::string& achievementId) {
  if (auto* service = signedInService()) service->reportProgress(GamesServiceIds::Resolve(achievementId), 0, nullptr);
}

void AchievementsHelper::UnlockAchievement(const std::string& achievementId) {
  if (auto* service = signedInService()) service->reportProgress(GamesServiceIds::Resolve(achievementId), 100, nullptr);
}

void AchievementsHelper::IncrementAchievement(const std::string& achievementId, int steps) {
  if (auto* service = signedInService())
    service->incrementAchievement(GamesServiceIds::Resolve(achievementId), steps, nullptr);
}

}  // namespace services
