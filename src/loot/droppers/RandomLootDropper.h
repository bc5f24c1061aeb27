#pragma once
#include "loot/droppers/RarityWeights.h"
#include "world/core/GameComponent.h"

namespace loot {

// Proposes, when its holder drops loot, one loot of a random rarity (or nothing, or a rune).
class RandomLootDropper : public world::GameComponent, public RarityWeights {
 public:
  int actionWeight = 100;

  bool OnEvent(const std::string& eventId, world::EventArgs* args) override;
  // The proposal's action; true even when nothing is dropped.
  bool Drop();

  static void describeFields(engine::Fields<RandomLootDropper>& f) {
    describeWeights(f);
    f.add("actionWeight", &RandomLootDropper::actionWeight);
  }
};

}  // namespace loot
