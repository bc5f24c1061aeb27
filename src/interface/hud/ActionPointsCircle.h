#pragma once
#include "engine/ui/Image.h"
#include "interface/hud/ActionPointsSweep.h"

namespace interface {

// The hero's action points in the heads-up display: interface images.
class ActionPointsCircle : public ActionPointsPictures<engine::ui::Image> {
 protected:
  int HeroActionPoints() const override;
};

}  // namespace interface
