#pragma once
#include <cstdint>
#include <functional>
#include <string>

namespace engine {

// The online games service: sign-in, achievements and leaderboards, and its own screens. The
// game knows achievements and leaderboards by the service's ids. Answers may come later.
class GamesService {
 public:
  using Answer = std::function<void(bool success)>;
  using SignInAnswer = std::function<void(bool success, const std::string& message)>;

  virtual ~GamesService() = default;
  virtual void activate() = 0;
  virtual void authenticate(SignInAnswer answer) = 0;
  virtual bool isAuthenticated() const = 0;
  virtual void signOut() = 0;
  // 0 reveals a hidden achievement, 100 unlocks it.
  virtual void reportProgress(const std::string& achievementId, double percent, Answer answer) = 0;
  virtual void incrementAchievement(const std::string& achievementId, int steps, Answer answer) = 0;
  // An empty tag posts the score without one.
  virtual void reportScore(std::int64_t score, const std::string& leaderboardId, const std::string& tag,
                           Answer answer) = 0;
  virtual void showAchievementsUI() = 0;
  // An empty id opens every leaderboard.
  virtual void showLeaderboardUI(const std::string& leaderboardId) = 0;
  // The network name the analytics sign-up event carries.
  virtual std::string network() const = 0;

  // The service the game talks to: the local one unless another is installed.
  static GamesService& current();
  // Null restores the local one. The caller keeps the service alive while it is installed.
  static void install(GamesService* service);
};

}  // namespace engine
