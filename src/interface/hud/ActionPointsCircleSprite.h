#pragma once
#include "engine/drawing/SpriteRenderer.h"
#include "interface/hud/ActionPointsSweep.h"

namespace interface {

// The hero's action points on the board, beside him: sprite pictures.
class ActionPointsCircleSprite : public ActionPointsPictures<engine::SpriteRenderer> {
 protected:
  int HeroActionPoints() const override;
};

}  // namespace interface
