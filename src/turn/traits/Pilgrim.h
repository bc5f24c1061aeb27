#pragma once
#include <string>

#include "engine/objects/ComponentRegistry.h"
#include "world/core/GameComponent.h"

namespace turn {

// A character that wanders: now and then, when it is not walking anywhere, it sets off for a
// square of its board drawn at random.
class Pilgrim : public world::GameComponent {
 public:
  // Percent of turns that may start a walk; one in three of those does.
  int probability = 100;

  bool OnEvent(const std::string& eventId, world::EventArgs* args) override;

  static void describeFields(engine::Fields<Pilgrim>& f) { f.add("probability", &Pilgrim::probability); }

 private:
  void MaybeSetOff();
};

}  // namespace turn
