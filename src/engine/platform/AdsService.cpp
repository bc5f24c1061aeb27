/*
 * Gives the game the installed ads service, or a local one that plays a video as a countdown.
 * show() stores the answer, whose presence means a video is showing; advance() or skip() then
 * leads to end(), which calls it once.
 */
#include "engine/platform/AdsService.h"

namespace engine {

namespace {
AdsService* installed = nullptr;
}

AdsService& AdsService::current() {
  static LocalAdsService local;
  return installed ? *installed : local;
}

void AdsService::install(AdsService* service) { installed = service; }

void LocalAdsService::initialize(const std::string&, bool testMode) {
  if (initialized_) return;
  initialized_ = true;
  testMode_ = testMode;
}

bool LocalAdsService::isReady(const std::string& placementId) const {
  return initialized_ && !placementId.empty() && !videoShowing();
}

void LocalAdsService::show(const std::string& placementId, ShowAnswer answer) {
  if (!isReady(placementId)) {
    if (answer) answer(ShowResult::Failed);
    return;
  }
  video_ = placementId;
  secondsLeft_ = kVideoSeconds;
  // An empty answer is replaced by one that does nothing, or the video would not count as showing.
  answer_ = answer ? std::move(answer) : [](ShowResult) {};
}

void LocalAdsService::advance(float realSeconds) {
  if (!videoShowing()) return;
  secondsLeft_ -= realSeconds;
  if (secondsLeft_ <= 0) end(ShowResult::Finished);
}

void LocalAdsService::skip() {
  if (videoShowing()) end(ShowResult::Skipped);
}

void LocalAdsService::end(ShowResult result) {
  // State is cleared before the call, so the answer may start another video.
  auto answer = std::move(answer_);
  answer_ = nullptr;
  video_.clear();
  secondsLeft_ = 0;
  answer(result);
}

}  // namespace engine
