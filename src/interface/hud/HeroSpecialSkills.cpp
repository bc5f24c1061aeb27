/*
 * Finds the Description component on the hero's object and writes its translated text, or an empty
 * text when the hero or the component is absent.
 */
#include "interface/hud/HeroSpecialSkills.h"

#include "engine/objects/Object.h"
#include "interface/hud/Description.h"
#include "interface/hud/HeroLookup.h"
#include "interface/hud/OwnText.h"
#include "world/board/InGameEntity.h"

namespace interface {

void HeroSpecialSkills::start() {
  world::InGameEntity* hero = HeroEntity();
  auto* description = hero ? hero->object()->getComponent<Description>() : nullptr;
  SetOwnText(*this, description ? description->GetDescription() : "");
}

}  // namespace interface
