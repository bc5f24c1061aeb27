#include "services/ServicesComponents.h"

#include "engine/ComponentRegistry.h"
#include "services/AdsServiceScript.h"
#include "services/GamesServiceConnection.h"
#include "services/HomeBannerAd.h"
#include "services/ShopRewardedAdButton.h"
#include "services/RequireBox.h"
#include "services/SoundManager.h"
#include "services/TutorialManager.h"

namespace services {

void registerServicesComponents() {
  auto& registry = engine::ComponentRegistry::instance();
  registry.add<RequireBox>("RequireBox");
  registry.add<SoundManager>("SoundManager");
  registry.add<GamesServiceConnection>("GamesServiceConnection");
  registry.add<AdsServiceScript>("AdsServiceScript");
  registry.add<HomeBannerAd>("HomeBannerAd");
  registry.add<ShopRewardedAdButton>("ShopRewardedAdButton");
  registry.add<TutorialManager>("TutorialManager");
}

}  // namespace services
