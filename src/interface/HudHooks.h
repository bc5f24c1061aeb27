#pragma once

namespace interface {

// Lets the loot rules reach the heads-up display: the banner of picked-up loots, the take
// buttons of the first tray, the granted actions of the second (the weapon throw), the
// selection bar of aimed actions and the decision screens (loot
// choice, rune upgrade, door question). Each hook does nothing while the
// game scene has no HUD.
void installHudHooks();

}  // namespace interface
