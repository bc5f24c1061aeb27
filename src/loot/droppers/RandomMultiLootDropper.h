#pragma once
#include <vector>

#include "engine/objects/Handle.h"
#include "loot/droppers/RarityWeights.h"
#include "world/core/EventListenerGameComponent.h"

namespace world {
class Square;
}

namespace loot {

// On its events, scatters several loots of random rarities (or runes) around its holder,
// flying.
class RandomMultiLootDropper : public world::EventListenerGameComponent, public RarityWeights {
 public:
  int numLootsMin = 3;
  int numLootsMax = 3;
  // Squares already aimed at, kept for the dropper's whole life.
  std::vector<engine::Handle<world::Square>> lootTargets;

  bool ApplyEffect(const std::string& eventId, world::EventArgs* args) override;

  static void describeFields(engine::Fields<RandomMultiLootDropper>& f) {
    EventListenerGameComponent::describeFields(f);
    describeWeights(f);
    f.add("numLootsMin", &RandomMultiLootDropper::numLootsMin).add("numLootsMax", &RandomMultiLootDropper::numLootsMax);
  }

 private:
  bool DropOne();
};

}  // namespace loot
