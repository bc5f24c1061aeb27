#pragma once
#include "engine/Component.h"

namespace turn {

// Base of the boss introductions: a boss stage whose boss carries one waits for it to hand
// the turn back; any other boss stage starts the hero's action when the slide ends.
class BossIntroduction : public engine::Component {
 public:
  // Whether a computer character of the current stage carries an introduction.
  static bool AnyOnBoard();
};

}  // namespace turn
