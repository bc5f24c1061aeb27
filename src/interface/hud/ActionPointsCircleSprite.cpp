/*
 * Takes the points from the Character among the object's parents, or 0 without one.
 */
#include "interface/hud/ActionPointsCircleSprite.h"

#include "turn/characters/Character.h"

namespace interface {

int ActionPointsCircleSprite::HeroActionPoints() const {
  auto* hero = object()->getComponentInParent<turn::Character>();
  return hero ? hero->ActionPoints() : 0;
}

}  // namespace interface
