/*
 * Copies the settings in awake, before start launches the routine that needs them, then retries
 * until the advertising service is initialised.
 */
#include "services/AdsServiceScript.h"

#include "engine/platform/AdsService.h"
#include "engine/time/LocalClock.h"
#include "engine/base/Log.h"
#include "services/ServicesConfig.h"

namespace services {

namespace {
constexpr double kRetrySeconds = 0.15;
}

void AdsServiceScript::awake() {
  gameId = ServicesConfig::Get().adsGameId;
  testMode = ServicesConfig::Get().adsTestMode;
}

void AdsServiceScript::start() { startRoutine(InitializeAds()); }

engine::Routine AdsServiceScript::InitializeAds() {
  for (;;) {
    auto& ads = engine::AdsService::current();
    // Being offline only skips this attempt; the loop goes on.
    if (engine::Reachability::internetReachable() && ads.isSupported() && !ads.isInitialized()) {
      ads.initialize(gameId, testMode);
      if (testMode) engine::Log::warning("The advertising service runs in test mode");
    }
    // Waiting before the check gives an initialisation that finishes later time to complete.
    co_await engine::WaitSeconds{kRetrySeconds};
    if (engine::AdsService::current().isInitialized()) co_return;
  }
}

}  // namespace services
