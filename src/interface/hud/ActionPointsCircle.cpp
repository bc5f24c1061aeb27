/*
 * Supplies the sweep with the points of the hero found by HeroCharacter, or 0 without one.
 */
#include "interface/hud/ActionPointsCircle.h"

#include "interface/hud/HeroLookup.h"
#include "turn/characters/Character.h"

namespace interface {

int ActionPointsCircle::HeroActionPoints() const {
  turn::Character* hero = HeroCharacter();
  return hero ? hero->ActionPoints() : 0;
}

}  // namespace interface
