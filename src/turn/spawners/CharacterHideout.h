#pragma once
#include <string>
#include <vector>

#include "engine/objects/ComponentRegistry.h"
#include "world/core/GameComponent.h"

namespace turn {

// An element someone hides in: when it drops its loot, letting a character out competes with
// the loot droppers' proposals.
class CharacterHideout : public world::GameComponent {
 public:
  std::vector<std::string> characterIds;
  int actionWeight = 50;

  bool OnEvent(const std::string& eventId, world::EventArgs* args) override;
  // The proposal's action: one of the characters comes out on one of the hideout's squares.
  bool ReleaseCharacter();

  static void describeFields(engine::Fields<CharacterHideout>& f) {
    f.add("characterIds", &CharacterHideout::characterIds).add("actionWeight", &CharacterHideout::actionWeight);
  }
};

}  // namespace turn
