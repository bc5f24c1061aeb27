#pragma once
#include <string>
#include <vector>

#include "engine/objects/ComponentRegistry.h"
#include "world/core/GameComponent.h"

namespace loot {

// Stronger blows while the wearer stands beside a tree (once, however many trees).
class PowerOfTrees : public world::GameComponent {
 public:
  int boost = 1;
  std::vector<std::string> elementsId{"forest_PineTree", "forest_HauntedTree"};

  bool OnEvent(const std::string& eventId, world::EventArgs* args) override;
  std::string EffectDescription() override;
  std::string RunicUpgradeDescription() override;

  static void describeFields(engine::Fields<PowerOfTrees>& f) {
    f.add("boost", &PowerOfTrees::boost).add("elementsId", &PowerOfTrees::elementsId);
  }
};

}  // namespace loot
