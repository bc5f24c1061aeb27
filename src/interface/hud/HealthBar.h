/*
 * Binds the general points bar to the hero's health notification.
 */
#pragma once
#include "interface/hud/PointsBar.h"
#include "turn/characters/Hero.h"

namespace interface {

// The hero's health points.
class HealthBar : public PointsBar {
 public:
  HealthBar() : PointsBar(turn::Hero::OnHealthPointsChange) {}

  // The authored names map to the inherited members, which are protected and so must be named
  // through HealthBar.
  static void describeFields(engine::Fields<HealthBar>& f) {
    f.add("healthBar", &HealthBar::bar).add("healthBarText", &HealthBar::barText);
  }
};

}  // namespace interface
