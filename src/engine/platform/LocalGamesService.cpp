/*
 * Keeps achievements and scores in two maps backed by one JSON file. Reports and queries first
 * call load(), which reads the file only when the data folder has changed or the last read failed;
 * reports then change a map, save() the whole state and answer before returning. A file that
 * cannot be opened is left alone and retried, while one with unusable content is moved aside and
 * the maps start empty. loaded_ ties these paths together: while it is false, nothing is written.
 */
#include "engine/platform/LocalGamesService.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/platform/DataFolder.h"
#include "engine/base/Log.h"
#include "engine/platform/SafeFile.h"

namespace engine {

namespace {

const char* kFileName = "/games_service.json";

void answerWith(const GamesService::Answer& answer, bool success) {
  if (answer) answer(success);
}

}  // namespace

void LocalGamesService::authenticate(SignInAnswer answer) {
  signedIn_ = true;
  if (answer) answer(true, "Signed in as the local player");
}

// Runs before each use of the maps. loadedFrom_ starts empty, so the first call gets past the
// check below although loaded_ starts true.
void LocalGamesService::load() {
  // Kept per data folder: pointing the game at another folder reads that one.
  const auto file = DataFolder::file(kFileName);
  if (file == loadedFrom_ && loaded_) return;
  loadedFrom_ = file;
  // Set before reading, since unreadable() may turn it back to false. A missing file leaves it
  // true with empty maps, so the first save creates the file.
  loaded_ = true;
  achievements_.clear();
  scores_.clear();
  SafeFile::removeStaleTemporary(file);
  std::error_code ec;
  const bool present = std::filesystem::exists(file, ec);
  // An error here means the file's presence is unknown, which must not pass for absence: a later
  // save would then replace a file that may exist.
  if (ec) return unreadable(file, ec.message());
  if (present) read(file);
  // After a good load, the same failure counts as new and is logged again.
  if (loaded_) saidFailure_.clear();
}

// In a usable folder loaded_ becomes false, so load() retries and save() holds back. In an
// unusable one it stays true, and the maps serve from memory without a retry at each call. A
// repeated reason is logged once.
void LocalGamesService::unreadable(const std::filesystem::path& file, const std::string& why) {
  loaded_ = !DataFolder::usable();  // a folder that cannot be used was said once
  if (!loaded_ && why != saidFailure_)
    Log::error("The games service's file " + file.string() + " cannot be read (" + why +
               "); it is left as it is and read again at its next use");
  saidFailure_ = why;
}

void LocalGamesService::read(const std::filesystem::path& file) {
  std::vector<std::uint8_t> bytes;
  try {
    // OversizedFileError derives from FileError, so its handler has to come first, or an oversized
    // file would be retried forever instead of moved aside.
    bytes = SafeFile::readAll(file);
  } catch (const OversizedFileError& e) {
    return setAside(file, e.what());
  } catch (const FileError& e) {
    return unreadable(file, e.what());
  }
  try {
    const auto root = nlohmann::json::parse(bytes.begin(), bytes.end());
    for (const auto& [id, a] : root.at("achievements").items())
      achievements_[id] = {a.at("progress").get<double>(), a.at("steps").get<int>()};
    for (const auto& [id, list] : root.at("scores").items())
      for (const auto& s : list) scores_[id].push_back({s.at("score").get<std::int64_t>(), s.at("tag").get<std::string>()});
  } catch (const std::exception& e) {
    // Wrong JSON, a missing key and a value of the wrong type all end here.
    setAside(file, e.what());
  }
}

// Clears the maps because read() may have filled part of them: with "achievements" present and
// "scores" missing, the achievements are already in when at() throws. loaded_ stays true, so the
// next save starts a new file.
void LocalGamesService::setAside(const std::filesystem::path& file, const std::string& why) {
  achievements_.clear();
  scores_.clear();
  Log::error("The games service's file cannot be read: " + why);
  SafeFile::moveAside(file);
}

void LocalGamesService::save() const {
  if (!loaded_) return;
  // Both objects are written even when empty, because read() requires both keys.
  nlohmann::json root = {{"achievements", nlohmann::json::object()}, {"scores", nlohmann::json::object()}};
  for (const auto& [id, a] : achievements_) root["achievements"][id] = {{"progress", a.progress}, {"steps", a.steps}};
  for (const auto& [id, list] : scores_) {
    // A leaderboard that was only asked about has an empty list, which is written as [].
    auto& out = root["scores"][id] = nlohmann::json::array();
    for (const auto& s : list) out.push_back({{"score", s.score}, {"tag", s.tag}});
  }
  if (!DataFolder::usable()) return;  // said once by the folder
  const std::string text = root.dump(1);
  try {
    SafeFile::writeAtomically(loadedFrom_,
                              {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()});
  } catch (const std::exception& e) {
    Log::error(std::string("The games service's file cannot be written: ") + e.what());
  }
}

void LocalGamesService::reportProgress(const std::string& achievementId, double percent, Answer answer) {
  if (!signedIn_) return answerWith(answer, false);
  load();
  auto& a = achievements_[achievementId];
  // Progress never goes down: with 40 stored, a report of 25 keeps 40 and one of 150 stores 100. A
  // new entry starts at -1, so a report of 0 reveals it.
  a.progress = std::max(a.progress, std::clamp(percent, 0.0, 100.0));
  save();
  answerWith(answer, true);
}

void LocalGamesService::incrementAchievement(const std::string& achievementId, int steps, Answer answer) {
  if (!signedIn_ || steps < 0) return answerWith(answer, false);
  load();
  auto& a = achievements_[achievementId];
  a.steps += steps;
  // Counting steps reveals a new achievement by raising -1 to 0, but never unlocks it; progress
  // above 0 stays as it is.
  a.progress = std::max(a.progress, 0.0);
  save();
  answerWith(answer, true);
}

void LocalGamesService::reportScore(std::int64_t score, const std::string& leaderboardId, const std::string& tag,
                                    Answer answer) {
  // Kept for the local player whether signed in or not: this machine is the service.
  load();
  scores_[leaderboardId].push_back({score, tag});
  save();
  answerWith(answer, true);
}

void LocalGamesService::showAchievementsUI() { OnScreenRequested.raise("achievements", ""); }

void LocalGamesService::showLeaderboardUI(const std::string& leaderboardId) {
  OnScreenRequested.raise("leaderboard", leaderboardId);
}

// Gives the live map, not a copy: later reports change it, and a load from another folder clears
// and refills it.
const std::map<std::string, LocalGamesService::Achievement>& LocalGamesService::achievements() {
  load();
  return achievements_;
}

// Sorts a copy, so the stored list and the file keep the order of arrival.
std::vector<LocalGamesService::Score> LocalGamesService::scores(const std::string& leaderboardId) {
  load();
  auto list = scores_[leaderboardId];
  std::stable_sort(list.begin(), list.end(), [](const Score& a, const Score& b) { return a.score > b.score; });
  return list;
}

}  // namespace engine
