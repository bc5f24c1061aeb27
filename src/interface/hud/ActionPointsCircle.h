#pragma once
#include "interface/hud/ActionPointsSweep.h"

namespace interface {

// The hero's action points in the heads-up display: interface images.
class ActionPointsCircle : public ActionPointsSweep {
 protected:
  int HeroActionPoints() const override;
  float PictureAlpha(const engine::Object& triangle) const override;
  void SetPictureAlpha(engine::Object& triangle, float alpha) override;
};

}  // namespace interface
