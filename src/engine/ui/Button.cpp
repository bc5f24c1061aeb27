/*
 * Raises the click signal while the button can be pressed.
 */
#include "engine/ui/Button.h"

namespace engine::ui {

bool Button::click() {
  if (!interactable || !isActiveAndEnabled()) return false;
  onClick_.raise();
  return true;
}

}  // namespace engine::ui
