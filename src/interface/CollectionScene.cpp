/*
 * Entry and exit steps for collection scenes, kept as free functions without state of their own.
 * The caller passes in its component, its loading flag and its panel, and the menu and sound
 * singletons are tested for null before use.
 */
#include "interface/CollectionScene.h"

#include "engine/input/Input.h"
#include "engine/platform/AdsService.h"
#include "interface/MenuManager.h"
#include "interface/WidgetRefs.h"
#include "interface/loading/SceneLoaderHelper.h"
#include "services/AnalyticsHelper.h"
#include "services/SoundManager.h"

namespace interface {

void EnterCollection(const std::string& screenName, const engine::ClipRef& music) {
  services::AnalyticsHelper::ScreenVisit(screenName);
  engine::AdsService::current().hideBanner();
  if (music && services::SoundManager::instance) services::SoundManager::instance->PlayMusic(music.clip, false);
}

// A screen open (or closed by this very press) takes the back key; only a bare scene leaves.
bool BackKeyLeavesCollection() {
  if (!engine::Input::backPressed()) return false;
  // Without a MenuManager no screen can have taken the key, so the press leaves the scene.
  const MenuManager* menus = MenuManager::instance;
  return !(menus && menus->TookBackKey());
}

void LeaveCollectionForHome(engine::Component& host, bool& isLoading, const engine::ObjectRef& loadingHomePanel) {
  if (isLoading) return;
  // Set before loading starts and not cleared here, so a second press returns above and neither
  // replays the sound nor loads again.
  isLoading = true;
  if (auto* sound = services::SoundManager::instance) sound->PlayGameSound("Back");
  SceneLoaderHelper::LoadAndActivate(host, "Home");
  show(loadingHomePanel, true);
}

}  // namespace interface
