/*
 * Draws one loot button from several separate widgets and lets other code change its picture,
 * verb, text and colours. On waking it records how the empty icon and the background look at that
 * moment, and Reinit and SetDefaultBackgroundColor later return to those records. Missing widgets
 * are passed over, so a button may have fewer parts.
 */
#include "interface/LootIcon.h"

#include "engine/objects/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "interface/WidgetRefs.h"

namespace interface {

namespace {
const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kClear{1, 1, 1, 0};

// Works on the component, not on its object, and accepts null for an absent widget.
void setShown(engine::Component* component, bool shown) {
  if (component) component->setEnabled(shown);
}
}  // namespace

void LootIcon::awake() {
  button_ = object()->getComponent<engine::ui::Button>();
  image_ = object()->getComponent<engine::ui::Image>();
  icon_ = ImageOf("Icon");
  if (auto* picture = icon_.get()) {
    // Has to be recorded before the first SetIcon, which overwrites both values.
    emptyIcon_ = picture->sprite;
    emptyIconColor_ = picture->color;
  }
  if (auto* background = image_.get()) defaultImageColor_ = background->color;
}

engine::ui::Image* LootIcon::ImageOf(const char* child) const {
  engine::Object* o = object()->findChild(child);
  return o ? o->getComponent<engine::ui::Image>() : nullptr;
}

engine::ui::Image* LootIcon::ActionIcon() const { return componentOf<engine::ui::Image>(actionIcon); }
engine::ui::Text* LootIcon::Label() const { return componentOf<engine::ui::Text>(text); }

std::string LootIcon::TextValue() const {
  auto* label = Label();
  return label ? label->text : "";
}

void LootIcon::SetIcon(const std::optional<std::string>& sprite) {
  // A missing sprite and an empty name are treated alike. Reinit also clears the text, so a caller
  // that wants text on an empty icon must set it afterwards.
  if (!sprite || sprite->empty()) {
    Reinit();
    return;
  }
  if (auto* picture = icon_.get()) {
    picture->sprite = *sprite;
    picture->color = kWhite;
  }
}

void LootIcon::Reinit() {
  if (auto* picture = icon_.get()) {
    picture->sprite = emptyIcon_;
    picture->color = emptyIconColor_;
  }
  SetText("");
}

// An image without a sprite draws a plain box: no verb picture is a clear one.
void LootIcon::SetActionIcon(const std::optional<std::string>& sprite) {
  auto* verb = ActionIcon();
  if (!verb) return;
  verb->color = sprite ? kWhite : kClear;
  verb->sprite = sprite.value_or("");
}

void LootIcon::SetText(const std::string& value) {
  if (auto* label = Label()) label->text = value;
}

void LootIcon::SetBackgroundColor(engine::Color colour) {
  if (auto* background = image_.get()) background->color = colour;
}

void LootIcon::SetDefaultBackgroundColor() { SetBackgroundColor(defaultImageColor_); }

engine::Color LootIcon::BackgroundColor() const {
  auto* background = image_.get();
  return background ? background->color : defaultImageColor_;
}

void LootIcon::Display(bool shown) {
  setShown(ActionIcon(), shown);
  setShown(icon_.get(), shown);
  setShown(image_.get(), shown);
  // No handle is kept for the shadow, so it is looked up at each call.
  setShown(ImageOf("Shadow"), shown);
  setShown(Label(), shown);
}

void LootIcon::DisplayOutline() {
  if (engine::Object* outline = object()->findChild("Outline")) outline->setActive(true);
}

void LootIcon::HideOutline() {
  if (engine::Object* outline = object()->findChild("Outline")) outline->setActive(false);
}

// A picture is copied only when both icons have one; otherwise this icon keeps its own. The
// recorded empty look and default background are not copied, so a later Reinit still returns to
// this icon's own. Outline and visibility stay as they are.
void LootIcon::Copy(const LootIcon& other) {
  if (auto* picture = icon_.get(); picture && other.icon_.get()) {
    picture->sprite = other.icon_->sprite;
    picture->color = other.icon_->color;
  }
  if (auto* verb = ActionIcon(); verb && other.ActionIcon()) {
    verb->sprite = other.ActionIcon()->sprite;
    verb->color = other.ActionIcon()->color;
  }
  SetText(other.TextValue());
  SetBackgroundColor(other.BackgroundColor());
}

}  // namespace interface
