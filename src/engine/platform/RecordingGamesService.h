#pragma once
#include <string>
#include <vector>

#include "engine/platform/GamesService.h"

namespace engine {

// A games service for tests: writes down every call, answers sign-ins as told (at once, or
// later through answerSignIn), and installs itself while it lives.
class RecordingGamesService : public GamesService {
 public:
  RecordingGamesService() { install(this); }
  ~RecordingGamesService() override { install(nullptr); }

  bool signedIn = false;
  // How the next sign-ins answer; with answerAtOnce false they wait for answerSignIn.
  bool signInSucceeds = true;
  bool answerAtOnce = true;
  std::vector<std::string> calls;

  void activate() override { calls.push_back("Activate"); }
  void authenticate(SignInAnswer answer) override;
  bool isAuthenticated() const override { return signedIn; }
  void signOut() override;
  void reportProgress(const std::string& achievementId, double percent, Answer answer) override;
  void incrementAchievement(const std::string& achievementId, int steps, Answer answer) override;
  void reportScore(std::int64_t score, const std::string& leaderboardId, const std::string& tag,
                   Answer answer) override;
  void showAchievementsUI() override { calls.push_back("ShowAchievementsUI"); }
  void showLeaderboardUI(const std::string& leaderboardId) override {
    calls.push_back("ShowLeaderboardUI(" + leaderboardId + ")");
  }
  std::string network() const override { return "recording"; }

  // Answers the sign-ins waiting, in order.
  void answerSignIn(bool success);

 private:
  std::vector<SignInAnswer> waiting_;
};

}  // namespace engine
