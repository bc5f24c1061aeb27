#pragma once
#include <string>
#include <vector>

#include "engine/objects/ComponentRegistry.h"
#include "world/core/GameComponent.h"

namespace turn {

// Brings a newcomer in at a walkable square of the board's edge every numTurns turn ends;
// while no edge square is free it tries again at each turn end.
class CharacterInvasion : public world::GameComponent {
 public:
  int numTurns = 5;
  std::vector<std::string> characterIds;
  int turns = 0;

  bool OnEvent(const std::string& eventId, world::EventArgs* args) override;

  static void describeFields(engine::Fields<CharacterInvasion>& f) {
    f.add("numTurns", &CharacterInvasion::numTurns).add("characterIds", &CharacterInvasion::characterIds);
  }

 private:
  bool Invade();
};

}  // namespace turn
