#pragma once
#include <vector>

#include "engine/objects/ComponentRegistry.h"
#include "world/core/GameComponent.h"

namespace engine {
class Object;
}

namespace turn {

class Goal;

// A computer character's mind: at each "Play" of the computer turn it asks its goals, in
// order, to act, and the first that does ends the play.
class Brain : public world::GameComponent {
 public:
  bool OnEvent(const std::string& eventId, world::EventArgs* args) override;
  bool Play();

  // The goals on the object in their order, leaving out those already being removed.
  static std::vector<Goal*> LiveGoals(const engine::Object& object);

  static void describeFields(engine::Fields<Brain>&) {}

 private:
  std::vector<Goal*> goals_;
};

}  // namespace turn
