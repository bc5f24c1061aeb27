/*
 * Opens the notice, puts the box's picture in it and lets the panel pop in. Its close button plays
 * a sound and closes at once, with no wait in between.
 */
#include "interface/boxes/YouCanBuyBoxPopupMenu.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "interface/ScreenSound.h"
#include "interface/WidgetRefs.h"
#include "interface/boxes/BoxPrice.h"
#include "interface/home/HomePopIn.h"

namespace interface {

void YouCanBuyBoxPopupMenu::awake() {
  Menu<YouCanBuyBoxPopupMenu>::awake();
  // The panel's scale is noted once at awake and handed to each pop-in; without a "Menu" child it
  // stays 1, 1, 1.
  if (engine::Object* menu = object()->findChild("Menu")) menuSize_ = menu->localScale;
  if (engine::Object* close = object()->findByPath("Menu/Close"))
    if (auto* button = close->getComponent<engine::ui::Button>()) button->AddListener([this] { CloseClicked(); });
}

void YouCanBuyBoxPopupMenu::Show(const BoxPrice& price) {
  Open();
  if (!instance || !IsOpen()) return;
  if (auto* image = componentOf<engine::ui::Image>(instance->boxImage)) image->sprite = price.BoxImage();
  PopInHomePanel(instance->object()->findChild("Menu"), instance->menuSize_);
}

void YouCanBuyBoxPopupMenu::CloseClicked() {
  // Drops a second press while the screen is going, so the sound is not played twice.
  if (IsClosing()) return;
  PlayScreenSound(closeSound);
  Close();
}

}  // namespace interface
