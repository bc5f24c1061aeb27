#pragma once
#include <string>

#include "world/core/GameComponent.h"

namespace world {
class InGameEntity;
}

namespace turn {

// Arrives with force: on its first placement the elements on its footprint are destroyed and
// the characters who stood there die, with it as their killer.
class DevastatingSpawn : public world::GameComponent {
 public:
  bool OnEvent(const std::string& eventId, world::EventArgs* args) override;

 private:
  void Devastate(world::InGameEntity& self);
  static void Crush(world::InGameEntity& self, world::InGameEntity& victim);
};

}  // namespace turn
