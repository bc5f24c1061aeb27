/*
 * Writes each call down as text that tests can compare, such as "ReportScore(120, board, )" for an
 * empty tag. Reports succeed at once, signed in or not, while sign-ins queue in waiting_ until
 * answerSignIn empties it.
 */
#include "engine/platform/RecordingGamesService.h"

#include <cstdio>

namespace engine {

void RecordingGamesService::authenticate(SignInAnswer answer) {
  calls.push_back("Authenticate");
  waiting_.push_back(std::move(answer));
  if (answerAtOnce) answerSignIn(signInSucceeds);
}

void RecordingGamesService::answerSignIn(bool success) {
  // Takes the list first, so an answer that signs in again adds to the new list, not to the one
  // being walked.
  auto waiting = std::move(waiting_);
  waiting_.clear();
  // Set before the answers run, so they already see isAuthenticated() true. A refusal leaves an
  // earlier sign-in standing.
  if (success) signedIn = true;
  for (auto& answer : waiting)
    if (answer) answer(success, success ? "signed in" : "sign-in refused");
}

void RecordingGamesService::signOut() {
  calls.push_back("SignOut");
  signedIn = false;
}

void RecordingGamesService::reportProgress(const std::string& achievementId, double percent, Answer answer) {
  char text[32];
  // Six significant digits without trailing zeros: 50.0 gives "50".
  std::snprintf(text, sizeof text, "%g", percent);
  calls.push_back("ReportProgress(" + achievementId + ", " + text + ")");
  if (answer) answer(true);
}

void RecordingGamesService::incrementAchievement(const std::string& achievementId, int steps, Answer answer) {
  calls.push_back("IncrementAchievement(" + achievementId + ", " + std::to_string(steps) + ")");
  if (answer) answer(true);
}

void RecordingGamesService::reportScore(std::int64_t score, const std::string& leaderboardId,
                                        const std::string& tag, Answer answer) {
  calls.push_back("ReportScore(" + std::to_string(score) + ", " + leaderboardId + ", " + tag + ")");
  if (answer) answer(true);
}

}  // namespace engine
