/*
 * Fills the engine's component registry with the service classes, after the world's own.
 */
#include "services/ServicesComponents.h"

#include "engine/objects/ComponentRegistry.h"
#include "world/WorldComponents.h"
#include "services/AdsServiceScript.h"
#include "services/GamesServiceConnection.h"
#include "services/HomeBannerAd.h"
#include "services/InputManager.h"
#include "services/ShopRewardedAdButton.h"
#include "services/RequireBox.h"
#include "services/RichTextTranslateText.h"
#include "services/SoundManager.h"
#include "services/TranslateText.h"
#include "services/TutorialManager.h"

namespace services {

void registerServicesComponents() {
  world::registerWorldComponents();  // and everything it builds on
  auto& registry = engine::ComponentRegistry::instance();
  // The string is the name templates refer to, so it must stay the same even if the class is
  // renamed, or templates that use it no longer find their component. A new service component
  // needs its own line here before a template can name it.
  registry.add<RequireBox>("RequireBox");
  registry.add<SoundManager>("SoundManager");
  registry.add<GamesServiceConnection>("GamesServiceConnection");
  registry.add<AdsServiceScript>("AdsServiceScript");
  registry.add<HomeBannerAd>("HomeBannerAd");
  registry.add<ShopRewardedAdButton>("ShopRewardedAdButton");
  registry.add<TutorialManager>("TutorialManager");
  registry.add<InputManager>("InputManager");
  registry.add<TranslateText>("TranslateText");
  registry.add<RichTextTranslateText>("RichTextTranslateText");
}

}  // namespace services
