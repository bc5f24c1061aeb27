#pragma once
#include "engine/objects/Component.h"
#include "engine/time/Routine.h"

namespace effects {

// Hands a won run over to the victory screen a second after the win. It lives on an object of
// its own at the scene's root, so the victory outlasts the object that won it; it goes with
// the scene, since a run that was left has nothing to hand over.
class VictoryHandOver : public engine::Component {
 public:
  static constexpr double kDelaySeconds = 1.0;

  static void Start();

 private:
  engine::Routine HandOver();
};

}  // namespace effects
