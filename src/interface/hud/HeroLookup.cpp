/*
 * Gives widgets one null-tolerant way to the current hero: each function returns null when there
 * is no game, and HeroComponent also when the hero's object has no Hero component.
 */
#include "interface/hud/HeroLookup.h"

#include "engine/objects/Object.h"
#include "turn/GameController.h"
#include "turn/characters/Character.h"
#include "turn/characters/Hero.h"
#include "world/board/InGameEntity.h"

namespace interface {

world::InGameEntity* HeroEntity() {
  turn::GameController* game = turn::GameController::instance();
  return game ? game->Hero() : nullptr;
}

turn::Character* HeroCharacter() {
  turn::GameController* game = turn::GameController::instance();
  return game ? game->HeroCharacter() : nullptr;
}

// Goes through HeroEntity, so one null check covers both a missing game and a missing hero.
turn::Hero* HeroComponent() {
  world::InGameEntity* hero = HeroEntity();
  return hero ? hero->object()->getComponent<turn::Hero>() : nullptr;
}

}  // namespace interface
