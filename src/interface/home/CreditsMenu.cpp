/*
 * Lets the player dismiss the credits: awake binds Menu/Close to CloseClicked, which plays a sound
 * and closes the menu.
 */
#include "interface/home/CreditsMenu.h"

#include "engine/ui/Button.h"
#include "interface/ScreenSound.h"

namespace interface {

void CreditsMenu::awake() {
  Menu<CreditsMenu>::awake();
  if (engine::Object* close = object()->findByPath("Menu/Close"))
    if (auto* button = close->getComponent<engine::ui::Button>()) button->AddListener([this] { CloseClicked(); });
}

void CreditsMenu::CloseClicked() {
  // A repeated click during closing must not replay the sound.
  if (IsClosing()) return;
  PlayScreenSound(closeSound);
  Close();
}

}  // namespace interface
