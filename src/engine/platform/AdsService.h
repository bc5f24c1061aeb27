#pragma once
#include <functional>
#include <string>

namespace engine {

enum class ShowResult { Finished, Skipped, Failed };

// The advertising service: rewarded videos by placement, and a banner strip.
class AdsService {
 public:
  using ShowAnswer = std::function<void(ShowResult)>;

  virtual ~AdsService() = default;
  virtual bool isSupported() const = 0;
  virtual bool isInitialized() const = 0;
  virtual void initialize(const std::string& gameId, bool testMode) = 0;
  virtual bool isReady(const std::string& placementId) const = 0;
  // The answer comes when the video ends (or at once when it cannot be shown).
  virtual void show(const std::string& placementId, ShowAnswer answer) = 0;
  virtual void showBanner(const std::string& placementId) = 0;
  virtual void hideBanner() = 0;
  // The frame loop's real time passed; a service whose videos play elsewhere ignores it.
  virtual void advance(float) {}
  // Advancing by that much would answer nothing (no video would end in it).
  virtual bool quietFor(float) const { return true; }

  // The service the game talks to: the local one unless another is installed.
  static AdsService& current();
  // Null restores the local one. The caller keeps the service alive while it is installed.
  static void install(AdsService* service);
};

// The local stand-in: a simulated rewarded video that counts down and finishes by itself
// unless skipped, and a banner strip. Each frame advances the video by the real time passed;
// the screens draw the video and the banner from its state.
class LocalAdsService : public AdsService {
 public:
  static constexpr float kVideoSeconds = 5;

  bool isSupported() const override { return true; }
  bool isInitialized() const override { return initialized_; }
  // Asking again once initialised changes nothing.
  void initialize(const std::string& gameId, bool testMode) override;
  bool isReady(const std::string& placementId) const override;
  void show(const std::string& placementId, ShowAnswer answer) override;
  void showBanner(const std::string& placementId) override { banner_ = placementId; }
  void hideBanner() override { banner_.clear(); }

  void advance(float realSeconds) override;
  bool quietFor(float realSeconds) const override { return !videoShowing() || secondsLeft_ - realSeconds > 0; }
  // The player closes the video before its end.
  void skip();

  bool videoShowing() const { return static_cast<bool>(answer_); }
  const std::string& videoPlacement() const { return video_; }
  float videoSecondsLeft() const { return secondsLeft_; }
  bool bannerVisible() const { return !banner_.empty(); }
  const std::string& bannerPlacement() const { return banner_; }
  bool testMode() const { return testMode_; }

 private:
  void end(ShowResult result);

  bool initialized_ = false;
  bool testMode_ = true;
  std::string video_;
  float secondsLeft_ = 0;
  ShowAnswer answer_;
  std::string banner_;
};

}  // namespace engine
