#pragma once
#include <string>
#include <vector>

#include "engine/objects/ComponentRegistry.h"
#include "world/core/GameComponent.h"

namespace loot {

// Blows of some types hurt its bearer more (or less): a weakness or a resistance.
class DamageMultiplier : public world::GameComponent {
 public:
  std::vector<std::string> types;
  float multiplicator = 2.0f;
  bool isSuperEffective = false;

  bool OnEvent(const std::string& eventId, world::EventArgs* args) override;

  static void describeFields(engine::Fields<DamageMultiplier>& f) {
    f.add("types", &DamageMultiplier::types)
        .add("multiplicator", &DamageMultiplier::multiplicator)
        .add("isSuperEffective", &DamageMultiplier::isSuperEffective);
  }
};

}  // namespace loot
