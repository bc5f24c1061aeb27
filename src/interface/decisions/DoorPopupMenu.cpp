/*
 * Puts the door question to the player and keeps a copy of it until a button answers. Both answers
 * end in Close, and both ignore presses once the screen is no longer open.
 */
#include "interface/decisions/DoorPopupMenu.h"

#include "interface/decisions/DecisionSupport.h"
#include "turn/GameController.h"

namespace interface {

void DoorPopupMenu::awake() {
  Menu<DoorPopupMenu>::awake();
  decisions::onPress(*object(), "Menu/Force", [this] { ForceWayClicked(); });
  decisions::onPress(*object(), "Menu/Stay", [this] { KeepCalmClicked(); });
}

bool DoorPopupMenu::Show(const world::DoorQuestion& question) {
  Open();
  if (!instance || !IsOpen()) return false;
  instance->question_ = question;
  return true;
}

void DoorPopupMenu::ForceWayClicked() {
  // Without this check a second press during closing would force the way again and spend another
  // action point.
  if (!IsOpen()) return;
  question_.ForceWay();
  if (auto* controller = turn::GameController::instance()) controller->HeroUseAction(1);
  Close();
}

void DoorPopupMenu::KeepCalmClicked() {
  if (!IsOpen()) return;
  // Staying drops the stored question without calling ForceWay on it, and no action point is
  // spent.
  question_ = {};
  decisions::playOnce(closeSound);
  Close();
}

}  // namespace interface
