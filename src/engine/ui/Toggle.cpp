/*
 * Keeps a switch's state and its mark in step, and raises the change signal only when setIsOn
 * meets a new value.
 */
#include "engine/ui/Toggle.h"

namespace engine::ui {

void Toggle::setIsOn(bool on) {
  if (on == isOn) return;
  setIsOnWithoutNotify(on);
  // Raised last, so handlers see the new state.
  onValueChanged_.raise(on);
}

void Toggle::setIsOnWithoutNotify(bool on) {
  isOn = on;
  showState();
}

void Toggle::pointerClick() {
  if (interactable && isActiveAndEnabled()) setIsOn(!isOn);
}

void Toggle::showState() {
  if (Object* mark = graphic.get()) mark->setActive(isOn);
}

}  // namespace engine::ui
