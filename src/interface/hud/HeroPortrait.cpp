/*
 * Copies the hero's portrait into the image on the widget's own object, on hero creation and
 * optionally at start.
 */
#include "interface/hud/HeroPortrait.h"

#include "engine/objects/Object.h"
#include "engine/ui/Image.h"
#include "interface/hud/HeroLookup.h"
#include "turn/GameController.h"
#include "turn/characters/Character.h"

namespace interface {

void HeroPortrait::start() {
  if (startEnabled) Refresh();
}

void HeroPortrait::onEnable() {
  connection_ = {turn::GameController::OnCreateHero, [this] { Refresh(); }};
}

void HeroPortrait::Refresh() {
  turn::Character* hero = HeroCharacter();
  auto* image = object()->getComponent<engine::ui::Image>();
  // Without a hero or an image nothing is written, and the current sprite stays.
  if (hero && image) image->sprite = hero->Portrait();
}

}  // namespace interface
