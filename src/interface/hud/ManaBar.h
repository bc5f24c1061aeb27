/*
 * Binds the general points bar to the hero's mana notification.
 */
#pragma once
#include "interface/hud/PointsBar.h"
#include "turn/characters/Hero.h"

namespace interface {

// The hero's mana points.
class ManaBar : public PointsBar {
 public:
  ManaBar() : PointsBar(turn::Hero::OnManaChange) {}

  // The authored names map to the inherited protected members, named through ManaBar for access.
  static void describeFields(engine::Fields<ManaBar>& f) {
    f.add("manaBar", &ManaBar::bar).add("manaBarText", &ManaBar::barText);
  }
};

}  // namespace interface
