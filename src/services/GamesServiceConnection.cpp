/*
 * Signs the player in and out of the games service and opens its screens. The first start with the
 * auto-connect flag set activates the service, asks for a sign-in and clears the flag, so later
 * starts do nothing while it stays off. Screen requests share one helper, which opens at once or
 * waits for the answer to a sign-in.
 */
#include "services/GamesServiceConnection.h"

#include <functional>

#include "engine/platform/Analytics.h"
#include "engine/platform/GamesService.h"
#include "engine/base/Log.h"
#include "services/GamesServiceIds.h"
#include "world/GameData.h"

namespace services {

namespace {

// Only the outcome: a service's answer may carry tokens or player ids, which stay out of logs.
void logSignIn(bool success, const std::string& /*message*/) {
  engine::Log::info(success ? "Games service: signed in" : "Games service: sign-in failed");
}

// Opens a screen of the service, signing in first when needed.
void openSignedIn(std::function<void(engine::GamesService&)> open) {
  auto& service = engine::GamesService::current();
  if (service.isAuthenticated()) return open(service);
  // The answer may come later, so the callback keeps its own copy of open and fetches the current
  // service again. This path only logs the sign-in; raising OnSignIn is left to Authenticate.
  service.authenticate([open](bool success, const std::string& message) {
    logSignIn(success, message);
    auto& now = engine::GamesService::current();
    if (success && now.isAuthenticated()) open(now);
  });
}

}  // namespace

void GamesServiceConnection::start() {
  if (!world::GameData::GamesServiceAutoConnect) return;
  engine::GamesService::current().activate();
  Authenticate();
  world::GameData::GamesServiceAutoConnect = false;
}

void GamesServiceConnection::Authenticate() {
  // Captures nothing: the signals are static, so an answer that comes after this component is gone
  // touches no member.
  engine::GamesService::current().authenticate([](bool success, const std::string& message) {
    logSignIn(success, message);
    OnSignIn.raise();
    engine::Analytics::current().userSignup(engine::GamesService::current().network());
  });
}

void GamesServiceConnection::LogOut() {
  engine::GamesService::current().signOut();
  OnSignOut.raise();
}

void GamesServiceConnection::ShowAchievementsUI() {
  openSignedIn([](engine::GamesService& s) { s.showAchievementsUI(); });
}

void GamesServiceConnection::ShowLeaderboardsUI() {
  openSignedIn([](engine::GamesService& s) { s.showLeaderboardUI(""); });
}

void GamesServiceConnection::ShowLeaderboard(const std::string& leaderboardId) {
  // Resolved before any sign-in and copied into the callback, which may outlive the caller's
  // string.
  const std::string id = GamesServiceIds::Resolve(leaderboardId);
  openSignedIn([id](engine::GamesService& s) { s.showLeaderboardUI(id); });
}

}  // namespace services
