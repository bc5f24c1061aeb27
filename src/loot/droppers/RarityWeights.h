#pragma once
#include <vector>

#include "engine/objects/ComponentRegistry.h"

namespace loot {

// The six rarity weights of a random dropper: nothing, a collectible, then four levels.
struct RarityWeights {
  float nothing = 36;
  float collectible = 31;
  float level1 = 30;
  float level2 = 2.5f;
  float level3 = 0.4f;
  float level4 = 0.1f;

  std::vector<float> Weights() const { return {nothing, collectible, level1, level2, level3, level4}; }

  template <class T>
  static void describeWeights(engine::Fields<T>& f) {
    f.add("nothing", &RarityWeights::nothing)
        .add("collectible", &RarityWeights::collectible)
        .add("level1", &RarityWeights::level1)
        .add("level2", &RarityWeights::level2)
        .add("level3", &RarityWeights::level3)
        .add("level4", &RarityWeights::level4);
  }
};

}  // namespace loot
