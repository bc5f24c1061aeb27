/*
 * Presents a reward message with its icon. Show opens the menu, fills in both widgets and starts
 * the pop-in towards the size awake stored; Text reads the message back from the widget.
 */
#include "interface/home/QuestDiamondsPopupMenu.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "interface/ScreenSound.h"
#include "interface/home/HomePopIn.h"

namespace interface {

void QuestDiamondsPopupMenu::awake() {
  Menu<QuestDiamondsPopupMenu>::awake();
  // Must precede the first pop-in, which sets the scale to zero.
  if (engine::Object* menu = object()->findChild("Menu")) menuSize_ = menu->localScale;
  if (engine::Object* close = object()->findByPath("Menu/Close"))
    if (auto* button = close->getComponent<engine::ui::Button>()) button->AddListener([this] { CloseClicked(); });
}

void QuestDiamondsPopupMenu::Show(const std::string& message, const std::string& iconSprite) {
  Open();
  // The widgets are reached through the instance, so nothing can be filled in unless the menu
  // opened.
  if (!instance || !IsOpen()) return;
  if (engine::Object* icon = instance->imageIcon.get())
    if (auto* image = icon->getComponent<engine::ui::Image>()) image->sprite = iconSprite;
  if (engine::Object* label = instance->text.get())
    if (auto* textWidget = label->getComponent<engine::ui::Text>()) textWidget->text = message;
  PopInHomePanel(instance->object()->findChild("Menu"), instance->menuSize_);
}

// Gives "" when the label or its Text is absent.
std::string QuestDiamondsPopupMenu::Text() const {
  engine::Object* label = text.get();
  auto* textWidget = label ? label->getComponent<engine::ui::Text>() : nullptr;
  return textWidget ? textWidget->text : "";
}

void QuestDiamondsPopupMenu::CloseClicked() {
  // Ignores further clicks once closing has begun.
  if (IsClosing()) return;
  PlayScreenSound(closeSound);
  Close();
}

}  // namespace interface
