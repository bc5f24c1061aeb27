#include "interface/hud/ActionPointsCircle.h"

#include "engine/ui/Image.h"
#include "interface/hud/HeroLookup.h"
#include "turn/characters/Character.h"

namespace interface {

int ActionPointsCircle::HeroActionPoints() const {
  turn::Character* hero = HeroCharacter();
  return hero ? hero->ActionPoints() : 0;
}

float ActionPointsCircle::PictureAlpha(const engine::Object& triangle) const {
  auto* picture = triangle.getComponent<engine::ui::Image>();
  return picture ? picture->color.a : -1;
}

void ActionPointsCircle::SetPictureAlpha(engine::Object& triangle, float alpha) {
  if (auto* picture = triangle.getComponent<engine::ui::Image>()) picture->color.a = alpha;
}

}  // namespace interface
