#include "interface/boxes/BoxesController.h"

#include "engine/input/Input.h"
#include "engine/platform/AdsService.h"
#include "engine/ui/Button.h"
#include "interface/MenuManager.h"
#include "interface/WidgetRefs.h"
#include "interface/loading/SceneLoaderHelper.h"
#include "services/AnalyticsHelper.h"
#include "services/SoundManager.h"
#include "services/TutorialManager.h"

namespace interface {

void BoxesController::awake() {
  if (auto* back = componentOf<engine::ui::Button>(backButton)) back->AddListener([this] { Home(); });
}

void BoxesController::start() {
  services::AnalyticsHelper::ScreenVisit("Boxes");
  engine::AdsService::current().hideBanner();
  if (music && services::SoundManager::instance) services::SoundManager::instance->PlayMusic(music.clip, false);
  if (auto* tutorials = services::TutorialManager::instance) tutorials->DisplayTutorial(kTutorialId);
}

// A screen open (or closed by this very press) takes the back key; only a bare scene leaves.
void BoxesController::update() {
  if (!engine::Input::backPressed()) return;
  if (const MenuManager* menus = MenuManager::instance; menus && menus->TookBackKey()) return;
  Home();
}

void BoxesController::Home() {
  if (isLoading) return;
  isLoading = true;
  if (auto* sound = services::SoundManager::instance) sound->PlayGameSound("Back");
  SceneLoaderHelper::LoadAndActivate(*this, "Home");
  show(loadingHomePanel, true);
}

}  // namespace interface
