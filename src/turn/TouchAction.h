#pragma once
#include <string>

namespace turn {

// The directional action of a touch that no component took as a square click: vertical
// when the vertical distance is strictly larger, else horizontal; a touch on the hero's
// centre is "ActionLeft".
std::string TouchAction(float dx, float dy);

}  // namespace turn
