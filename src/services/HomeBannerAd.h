#pragma once
#include <string>

#include "engine/objects/Component.h"
#include "engine/objects/ComponentRegistry.h"
#include "engine/time/Routine.h"

namespace services {

// The home screen's banner, shown once a few runs were played without any advertisement.
class HomeBannerAd : public engine::Component {
 public:
  int numGamesWithoutAdsForBanner = 3;
  std::string bannerPlacement = "homebanner";
  float delay = 0.5f;

  static void describeFields(engine::Fields<HomeBannerAd>& f) {
    f.add("numGamesWithoutAdsForBanner", &HomeBannerAd::numGamesWithoutAdsForBanner)
        .add("bannerPlacement", &HomeBannerAd::bannerPlacement)
        .add("delay", &HomeBannerAd::delay);
  }

 protected:
  void start() override;

 private:
  engine::Routine ShowBannerWhenReady();
};

}  // namespace services
