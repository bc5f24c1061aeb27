#include "interface/hud/ActionPointsCircleSprite.h"

#include "engine/drawing/SpriteRenderer.h"
#include "turn/characters/Character.h"

namespace interface {

int ActionPointsCircleSprite::HeroActionPoints() const {
  auto* hero = object()->getComponentInParent<turn::Character>();
  return hero ? hero->ActionPoints() : 0;
}

float ActionPointsCircleSprite::PictureAlpha(const engine::Object& triangle) const {
  auto* picture = triangle.getComponent<engine::SpriteRenderer>();
  return picture ? picture->color.a : -1;
}

void ActionPointsCircleSprite::SetPictureAlpha(engine::Object& triangle, float alpha) {
  if (auto* picture = triangle.getComponent<engine::SpriteRenderer>()) picture->setAlpha(alpha);
}

}  // namespace interface
