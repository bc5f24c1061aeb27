/*
 * Shows the rating invitation and records that it was shown. Both buttons lead to Close, but only
 * the close button plays a sound.
 */
#include "interface/home/RateMenu.h"

#include "engine/ui/Button.h"
#include "interface/ScreenSound.h"
#include "interface/home/HomePopIn.h"
#include "services/PreferencesHelper.h"

namespace interface {

void RateMenu::awake() {
  Menu<RateMenu>::awake();
  // Kept as the pop-in's target, because the live scale changes during the tween.
  if (engine::Object* menu = object()->findChild("Menu")) menuSize_ = menu->localScale;
  if (engine::Object* rate = object()->findByPath("Menu/Rate"))
    if (auto* button = rate->getComponent<engine::ui::Button>()) button->AddListener([this] { RateClicked(); });
  if (engine::Object* close = object()->findByPath("Menu/Close"))
    if (auto* button = close->getComponent<engine::ui::Button>()) button->AddListener([this] { CloseClicked(); });
}

void RateMenu::Show() {
  Open();
  // Leaving here keeps the preference untouched, so an invitation that failed to open can be
  // offered again.
  if (!instance || !IsOpen()) return;
  PopInHomePanel(instance->object()->findChild("Menu"), instance->menuSize_);
  services::PreferencesHelper::SaveRatePopupIsEnabled(false);
}

// No store page to open on this platform: rating is thanked and closed.
void RateMenu::RateClicked() { Close(); }

void RateMenu::CloseClicked() {
  if (IsClosing()) return;
  PlayScreenSound(closeSound);
  Close();
}

}  // namespace interface
