/*
 * Shows the banner at most once per start, after waiting in a coroutine until its placement is
 * ready.
 */
#include "services/HomeBannerAd.h"

#include "engine/platform/AdsService.h"
#include "engine/base/Log.h"
#include "services/save/SaveHelper.h"

namespace services {

void HomeBannerAd::start() {
  // The count is read only here: with the default of 3, a stored 2 starts nothing and 3 starts the
  // wait.
  if (SaveHelper::NumGamesWithoutAds() >= numGamesWithoutAdsForBanner) startRoutine(ShowBannerWhenReady());
}

engine::Routine HomeBannerAd::ShowBannerWhenReady() {
  engine::Log::info("Banner ad");
  // Tested at once, then every `delay` seconds.
  while (!engine::AdsService::current().isReady(bannerPlacement)) co_await engine::WaitSeconds{delay};
  engine::AdsService::current().showBanner(bannerPlacement);
  // Cleared only after the banner was asked for, so a wait that never ends leaves the count for
  // the next start.
  SaveHelper::ClearGamesWithoutAds();
}

}  // namespace services
