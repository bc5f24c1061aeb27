/*
 * Keeps a list of button handles and draws one tray icon from it. Adding and removing change the
 * list and then call UpdateIcon, which folds the panel and picks the icon's look by the number of
 * live buttons. A click first drops the buttons whose arguments are gone, then presses a single
 * button or folds and unfolds several.
 */
#include "interface/SpecialActionManager.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/objects/Resources.h"
#include "engine/objects/Template.h"
#include "engine/objects/Runtime.h"
#include "engine/time/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "interface/FireEventButton.h"
#include "interface/LootIcon.h"
#include "interface/WidgetRefs.h"

namespace interface {

void SpecialActionTray::awake() {
  if (engine::Object* panel = specialAbilities.get()) panel->setActive(false);
  if (LootIcon* trayIcon = Icon())
    if (auto* button = trayIcon->object()->getComponent<engine::ui::Button>()) button->AddListener([this] { Click(); });
}

LootIcon* SpecialActionTray::Icon() const {
  return componentOf<LootIcon>(icon);
}

std::vector<SpecialActionButton*> SpecialActionTray::Buttons() const {
  // A handle can still lead to an object whose destruction has been requested; such a button no
  // longer counts and takes no clicks.
  std::vector<SpecialActionButton*> live;
  for (const auto& button : buttons)
    if (button && !button->object()->destroyRequested()) live.push_back(button.get());
  return live;
}

bool SpecialActionTray::Expanded() const {
  engine::Object* panel = specialAbilities.get();
  return panel && panel->activeSelf();
}

void SpecialActionTray::Add(const SpecialAction& action) {
  if (action.type == "FireEvent") {
    if (FireEventButton* button = CreateButton()) {
      button->eventId = action.eventId;
      button->parameters = action.parameters;
      button->buttonTag = action.tagId;
      if (!action.tagId.empty()) button->object()->name = action.tagId;  // found by path
      // When the button calls onGone, Remove takes it off the list, destroys its object and
      // redraws the icon.
      button->onGone = [this](FireEventButton& gone) { Remove(gone); };
      if (auto* image = button->object()->getComponent<engine::ui::Image>()) image->color = action.iconColor;
      if (auto* look = button->object()->getComponent<LootIcon>()) {
        look->SetIcon(action.icon);
        look->SetActionIcon(action.actionIcon);
        look->SetText(action.text);
      }
      buttons.emplace_back(button);
    }
  }
  // Runs even when no button was made, so an action of another type also folds an open panel.
  UpdateIcon();
}

// Made under the tray, which is shown, so the button awakes; then moved into the folded panel.
FireEventButton* SpecialActionTray::CreateButton() {
  engine::Object* panel = specialAbilities.get();
  auto buttonPrefab = engine::Resources::loadTemplate(buttonTemplate);
  if (!panel || !buttonPrefab) {
    engine::Log::error("Tray \"" + object()->name + "\" has no button template or no panel for its buttons");
    return nullptr;
  }
  engine::Object* made = buttonPrefab->instantiate(object());
  auto* button = made->getComponent<FireEventButton>();
  if (!button) button = made->addComponent<FireEventButton>();
  made->setParent(panel, false);
  // Set after the move, since both values are relative to the new parent, the panel.
  made->localRotation = 0;
  made->localScale = {1, 1, 1};
  return button;
}

void SpecialActionTray::RemoveByTag(const std::string& tag) {
  for (auto& button : buttons) {
    if (!button || button->buttonTag != tag) continue;
    button->object()->destroy();
    // Cleared here and erased after the loop, because erasing now would invalidate the iteration.
    // Several buttons may share a tag, and all of them go.
    button = nullptr;
  }
  std::erase_if(buttons, [](const auto& button) { return !button; });
  UpdateIcon();
}

void SpecialActionTray::Remove(FireEventButton& button) {
  std::erase_if(buttons, [&](const auto& held) { return held.get() == &button; });
  button.object()->destroy();
  UpdateIcon();
}

void SpecialActionTray::Click() {
  DropGoneButtons();
  // Dropping a button has already folded the panel through UpdateIcon. With three buttons in an
  // open panel and one of them gone, this click therefore leaves the other two unfolded. An empty
  // tray ignores the click.
  const auto live = Buttons();
  if (live.size() >= 2) Expand(!Expanded());
  else if (live.size() == 1) live.front()->Click();
}

// Buttons whose loot is gone leave the tray before it counts them.
void SpecialActionTray::DropGoneButtons() {
  std::vector<FireEventButton*> gone;
  for (SpecialActionButton* button : Buttons())
    if (auto* fire = dynamic_cast<FireEventButton*>(button); fire && fire->ArgumentsGone()) gone.push_back(fire);
  for (FireEventButton* button : gone) Remove(*button);
}

void SpecialActionTray::Expand(bool shown) {
  if (engine::Object* panel = specialAbilities.get()) panel->setActive(shown);
}

void SpecialActionTray::UpdateIcon() {
  Expand(false);
  LootIcon* trayIcon = Icon();
  const auto live = Buttons();
  const int count = static_cast<int>(live.size());
  if (count == 0) {
    if (trayIcon) trayIcon->Display(false);
    numIconsLastUpdate = 0;
    return;
  }
  if (!trayIcon) return;
  trayIcon->Display(true);
  // The stored count is a high mark that falls back to 0 only when the tray is empty. Counts of 1,
  // 2, 1, 2 pulse on the first two steps and not on the last.
  if (count > numIconsLastUpdate) {
    numIconsLastUpdate = count;
    Pulse();
  }
  if (count == 1) {
    if (auto* only = live.front()->object()->getComponent<LootIcon>()) trayIcon->Copy(*only);
  } else {
    trayIcon->Reinit();
    trayIcon->SetDefaultBackgroundColor();
    trayIcon->SetActionIcon(std::nullopt);
    trayIcon->SetIcon(expandIcon);
  }
}

// Needs a tray icon: UpdateIcon returns before this call when there is none.
void SpecialActionTray::Pulse() {
  engine::Object& trayObject = *Icon()->object();
  // A running tween would make the scale read below a passing value, so the new pulse is skipped.
  if (engine::tweens().isTweening(trayObject)) return;
  const engine::Vec3 scale = trayObject.localScale;
  // The punch is what the scale lacks to 1.5: a scale of 1 gives 0.5, and 1.2 gives 0.3.
  engine::tweens().punchScale(trayObject, {1.5f - scale.x, 1.5f - scale.y, 0}, kPulseSeconds);
}

}  // namespace interface
