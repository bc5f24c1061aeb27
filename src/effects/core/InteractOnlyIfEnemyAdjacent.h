#pragma once
#include "engine/objects/ComponentRegistry.h"
#include "world/core/GameComponent.h"

namespace world {
class InGameEntity;
}

namespace effects {

// Lets a computer character interact with the element only while one of its enemies stands
// next to it; the hero always may.
class InteractOnlyIfEnemyAdjacent : public world::GameComponent {
 public:
  bool diagonalCheck = true;

  bool OnEvent(const std::string& eventId, world::EventArgs* args) override;

  static void describeFields(engine::Fields<InteractOnlyIfEnemyAdjacent>& f) {
    f.add("diagonalCheck", &InteractOnlyIfEnemyAdjacent::diagonalCheck);
  }

 private:
  bool EnemyAdjacent(const world::InGameEntity* actor) const;
};

}  // namespace effects
