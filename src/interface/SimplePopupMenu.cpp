/*
 * Fills and animates a one-message panel. Waking stores the panel's own scale and wires the close
 * button; Show then opens the screen, writes the text and grows the panel back to that stored
 * scale.
 */
#include "interface/SimplePopupMenu.h"

#include "engine/objects/Runtime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "interface/ScreenSound.h"

namespace interface {

namespace {

engine::ui::Text* labelOf(const engine::ObjectRef& ref) {
  engine::Object* o = ref.get();
  return o ? o->getComponent<engine::ui::Text>() : nullptr;
}

}  // namespace

void SimplePopupMenu::awake() {
  Menu<SimplePopupMenu>::awake();
  if (engine::Object* panel = object()->findChild("Menu")) panelScale_ = panel->localScale;
  if (engine::Object* close = object()->findByPath("Menu/Close"))
    if (auto* button = close->getComponent<engine::ui::Button>()) button->AddListener([this] { CloseClicked(); });
}

void SimplePopupMenu::Show(const std::string& message) {
  Open();
  // Opening can fail, so the text and the pop need a live, open screen.
  if (!instance || !IsOpen()) return;
  instance->SetText(message);
  instance->PopIn();
}

void SimplePopupMenu::CloseClicked() {
  // Another click while the panel is closing would play the sound again.
  if (IsClosing()) return;
  PlayScreenSound(closeSound);
  Close();
}

std::string SimplePopupMenu::Text() const {
  const engine::ui::Text* label = labelOf(text);
  return label ? label->text : "";
}

void SimplePopupMenu::SetText(const std::string& message) {
  if (engine::ui::Text* label = labelOf(text)) label->text = message;
}

void SimplePopupMenu::PopIn() {
  engine::Object* panel = object()->findChild("Menu");
  if (!panel) return;
  // Only x and y start from zero. The target is the scale saved on waking, because the current one
  // may be that of a pop cut short.
  panel->localScale = {0, 0, panelScale_.z};
  engine::tweens().scale(*panel, panelScale_, kPopInSeconds).ease(engine::Ease::OutBounce);
}

}  // namespace interface
