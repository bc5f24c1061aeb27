#pragma once
#include <string>
#include <vector>

#include "engine/objects/Handle.h"
#include "world/core/EventListenerGameComponent.h"

namespace world {
class Square;
}

namespace loot {

// On its events, scatters several of its own loots around its holder, flying.
class SpecificMultiLootDropper : public world::EventListenerGameComponent {
 public:
  std::vector<std::string> lootIds;
  int numLootsMin = 3;
  int numLootsMax = 3;
  // Squares already aimed at, kept for the dropper's whole life.
  std::vector<engine::Handle<world::Square>> lootTargets;

  bool ApplyEffect(const std::string& eventId, world::EventArgs* args) override;
  void SetLootsNumber(int minimum, int maximum) {
    numLootsMin = minimum;
    numLootsMax = maximum;
  }

  static void describeFields(engine::Fields<SpecificMultiLootDropper>& f) {
    EventListenerGameComponent::describeFields(f);
    f.add("lootIds", &SpecificMultiLootDropper::lootIds)
        .add("numLootsMin", &SpecificMultiLootDropper::numLootsMin)
        .add("numLootsMax", &SpecificMultiLootDropper::numLootsMax);
  }

 private:
  bool DropOne();
};

}  // namespace loot
