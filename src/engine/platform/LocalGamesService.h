#pragma once
#include <filesystem>
#include <map>
#include <vector>

#include "engine/platform/GamesService.h"
#include "engine/objects/Signal.h"

namespace engine {

// The games service of this machine: a local player always signs in, and achievements and
// scores are kept in "games_service.json" in the data folder. Its screens are the game's own:
// asking for one raises OnScreenRequested ("achievements", or "leaderboard" with an id).
class LocalGamesService : public GamesService {
 public:
  struct Achievement {
    double progress = -1;  // -1 never reported; 0 revealed; 100 unlocked
    int steps = 0;
  };
  struct Score {
    std::int64_t score = 0;
    std::string tag;
  };

  Signal<const std::string&, const std::string&> OnScreenRequested;

  void activate() override {}
  void authenticate(SignInAnswer answer) override;
  bool isAuthenticated() const override { return signedIn_; }
  void signOut() override { signedIn_ = false; }
  void reportProgress(const std::string& achievementId, double percent, Answer answer) override;
  void incrementAchievement(const std::string& achievementId, int steps, Answer answer) override;
  void reportScore(std::int64_t score, const std::string& leaderboardId, const std::string& tag,
                   Answer answer) override;
  void showAchievementsUI() override;
  void showLeaderboardUI(const std::string& leaderboardId) override;
  std::string network() const override { return "local"; }

  const std::map<std::string, Achievement>& achievements();
  // The leaderboard's scores, best first; equal scores in the order they came.
  std::vector<Score> scores(const std::string& leaderboardId);

 private:
  void load();
  void read(const std::filesystem::path& file);
  void unreadable(const std::filesystem::path& file, const std::string& why);
  void setAside(const std::filesystem::path& file, const std::string& why);
  void save() const;

  bool signedIn_ = false;
  std::filesystem::path loadedFrom_;
  // False while the file could not be read: it is never written over, and read again next time.
  bool loaded_ = true;
  std::string saidFailure_;
  std::map<std::string, Achievement> achievements_;
  std::map<std::string, std::vector<Score>> scores_;
};

}  // namespace engine
