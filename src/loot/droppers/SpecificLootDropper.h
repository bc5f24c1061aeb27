#pragma once
#include <string>
#include <vector>

#include "engine/objects/ComponentRegistry.h"
#include "world/core/GameComponent.h"

namespace loot {

// Proposes, when its holder drops loot, one of its own loots (or one of a kind), some of the
// time.
class SpecificLootDropper : public world::GameComponent {
 public:
  std::vector<std::string> lootIds;
  // A kind ("Weapon"): any loot of that kind in place of `lootIds`.
  std::string lootType;
  // In percent.
  int lootFrequency = 50;
  int actionWeight = 100;

  bool OnEvent(const std::string& eventId, world::EventArgs* args) override;
  bool Drop();

  static void describeFields(engine::Fields<SpecificLootDropper>& f) {
    f.add("lootIds", &SpecificLootDropper::lootIds)
        .add("lootType", &SpecificLootDropper::lootType)
        .add("lootFrequency", &SpecificLootDropper::lootFrequency)
        .add("actionWeight", &SpecificLootDropper::actionWeight);
  }

 private:
  std::string DrawId() const;
};

}  // namespace loot
