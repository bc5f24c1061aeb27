#pragma once
#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/Signal.h"

namespace services {

// The home screen's link to the games service: the automatic sign-in once per launch, signing
// in and out, and the service's achievements and leaderboards screens.
class GamesServiceConnection : public engine::Component {
 public:
  using GamesServiceAction = engine::Signal<>;
  static inline GamesServiceAction OnSignIn;
  static inline GamesServiceAction OnSignOut;

  // Whatever the answer: it is logged, OnSignIn is raised and the sign-up event sent.
  void Authenticate();
  void LogOut();
  // Signed out, these ask for a sign-in first and open only once it succeeded.
  void ShowAchievementsUI();
  void ShowLeaderboardsUI();
  void ShowLeaderboard(const std::string& leaderboardId);

 protected:
  void start() override;
};

}  // namespace services
