#pragma once
#include "engine/ComponentRegistry.h"
#include "world/core/GameComponent.h"

namespace world {
class Square;
}

namespace turn {

// A character's legs: it carries out every "MoveToSquare" request, the hero's steps
// included, moving up to `speed` squares along a searched path.
class Walker : public world::GameComponent {
 public:
  int speed = 1;

  bool OnEvent(const std::string& eventId, world::EventArgs* args) override;
  bool MoveToSquare(world::Square* square);

  static void describeFields(engine::Fields<Walker>& f) { f.add("speed", &Walker::speed); }
};

}  // namespace turn
