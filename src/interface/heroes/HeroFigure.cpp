/*
 * Presents one hero from his template, without creating the hero himself. CollectionController
 * sets the lock flag, and that flag decides whether a touch opens HeroMenu or the notice. The
 * menu's choose button comes back through Select, whose signal returns to the controller.
 */
#include "interface/heroes/HeroFigure.h"

#include "engine/objects/Resources.h"
#include "engine/objects/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "interface/SimplePopupMenu.h"
#include "interface/WidgetRefs.h"
#include "interface/heroes/HeroMenu.h"
#include "services/Lang.h"

namespace interface {

void HeroFigure::awake() {
  if (auto* button = object()->getComponent<engine::ui::Button>()) button->AddListener([this] { Clicked(); });
}

std::shared_ptr<const engine::Template> HeroFigure::HeroPrefab() const {
  return heroPrefab.empty() ? nullptr : engine::Resources::loadTemplate(heroPrefab);
}

// Empty when the path is empty, the template does not load, or its id is absent or not a string.
std::string HeroFigure::HeroId() const {
  auto prefab = HeroPrefab();
  auto id = prefab ? prefab->field("InGameEntity", "id") : std::nullopt;
  return id && id->is_string() ? id->get<std::string>() : "";
}

std::string HeroFigure::HeroSprite() const {
  const engine::ui::Image* image = componentOf<engine::ui::Image>(heroSprite);
  return image ? image->sprite : "";
}

void HeroFigure::SetUnlocked(bool unlocked) {
  isUnlocked_ = unlocked;
  show(score, unlocked);
  // Only locking writes the colour; unlocking leaves the image as it is, which keeps a figure's
  // own tint.
  if (!unlocked)
    if (engine::ui::Image* image = componentOf<engine::ui::Image>(heroSprite)) image->color = kLockedColor;
}

void HeroFigure::SetSelected(bool selected) {
  isSelected_ = selected;
  show(isSelectedImage, selected);
}

// Playable is told by the flag the scene's start set, not by the picture's colour: a figure
// drawn in a tint of its own stays playable.
void HeroFigure::Clicked() {
  if (isUnlocked_) {
    HeroMenu::Show(*this);
    return;
  }
  // A touch while the notice is open closes it, so repeated touches on a locked hero switch it on
  // and off.
  if (SimplePopupMenu::IsOpen()) SimplePopupMenu::Hide();
  else SimplePopupMenu::Show(services::Lang::Str(unlockableMessage));
}

void HeroFigure::Select() {
  // A locked figure raises nothing, so its hero cannot be saved as current this way.
  if (isUnlocked_) OnSelect.raise(this);
}

}  // namespace interface
