#pragma once
#include <string>
#include <vector>

#include "engine/objects/ComponentRegistry.h"
#include "world/core/GameComponent.h"

namespace world {

// Now and then shows one of its variants instead of the authored sprite: drawn from the level
// seed when the object is created, so the same stage looks the same every time.
class SpriteVariations : public GameComponent {
 public:
  std::vector<std::string> spritesVariations;
  // Out of 5: 0 never, 5 or more always.
  int variationProbability = 1;

  bool OnEvent(const std::string&, EventArgs*) override { return false; }

  template <class T>
  static void describeFields(engine::Fields<T>& f) {
    f.add("spritesVariations", &SpriteVariations::spritesVariations)
        .add("variationProbability", &SpriteVariations::variationProbability);
  }

 protected:
  void awake() override;
};

}  // namespace world
