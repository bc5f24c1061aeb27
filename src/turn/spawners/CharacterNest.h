#pragma once
#include <string>
#include <vector>

#include "engine/objects/ComponentRegistry.h"
#include "engine/sound/SoundLibrary.h"
#include "world/core/GameComponent.h"

namespace world {
class InGameEntity;
}

namespace turn {

// A nest on the board releases its brood next to itself, 0 to 2 at every turn end, until it
// has released its size (the last turn may bring one more). From the seventh on, the young
// carry no loot.
class CharacterNest : public world::GameComponent {
 public:
  static constexpr int kReleasedWithLoot = 6;

  std::vector<float> probability{60, 35, 5};
  int minCharactersInNest = 5;
  int maxCharactersInNest = 12;
  std::vector<std::string> characterIds;
  engine::ClipRef sound;
  int stopLoot = 0;
  int charactersInNest = 0;
  int numCharactersSpawned = 0;

  bool OnEvent(const std::string& eventId, world::EventArgs* args) override;

  static void describeFields(engine::Fields<CharacterNest>& f) {
    f.add("probability", &CharacterNest::probability)
        .add("minCharactersInNest", &CharacterNest::minCharactersInNest)
        .add("maxCharactersInNest", &CharacterNest::maxCharactersInNest)
        .add("characterIds", &CharacterNest::characterIds)
        .add("sound", &CharacterNest::sound);
  }

 protected:
  void awake() override;

 private:
  bool ReleaseBrood();
  bool ReleaseOne(world::InGameEntity& nest);
  void RaiseYoung(world::InGameEntity& nest, world::InGameEntity& young);
};

}  // namespace turn
