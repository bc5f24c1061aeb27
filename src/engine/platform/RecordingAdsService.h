#pragma once
#include <set>
#include <string>
#include <vector>

#include "engine/platform/AdsService.h"

namespace engine {

// An advertising service for tests: its state is set by hand, it writes down every call,
// keeps a video's answer until answerVideo, and installs itself while it lives.
class RecordingAdsService : public AdsService {
 public:
  RecordingAdsService() { install(this); }
  ~RecordingAdsService() override { install(nullptr); }

  bool supported = true;
  bool initialized = false;
  // Whether initialize succeeds.
  bool initializes = true;
  std::set<std::string> readyPlacements;
  std::vector<std::string> calls;

  bool isSupported() const override { return supported; }
  bool isInitialized() const override { return initialized; }
  void initialize(const std::string& gameId, bool testMode) override {
    calls.push_back("Initialize(" + gameId + ", " + (testMode ? "test" : "live") + ")");
    if (initializes) initialized = true;
  }
  bool isReady(const std::string& placementId) const override { return readyPlacements.count(placementId) > 0; }
  void show(const std::string& placementId, ShowAnswer answer) override {
    calls.push_back("Show(" + placementId + ")");
    waiting_.push_back(std::move(answer));
  }
  void showBanner(const std::string& placementId) override { calls.push_back("ShowBanner(" + placementId + ")"); }
  void hideBanner() override { calls.push_back("HideBanner"); }

  // Answers the videos waiting, in order.
  void answerVideo(ShowResult result) {
    auto waiting = std::move(waiting_);
    waiting_.clear();
    for (auto& answer : waiting)
      if (answer) answer(result);
  }
  std::size_t videosWaiting() const { return waiting_.size(); }

 private:
  std::vector<ShowAnswer> waiting_;
};

}  // namespace engine
