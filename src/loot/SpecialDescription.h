#pragma once
#include <string>

#include "engine/objects/ComponentRegistry.h"
#include "world/core/GameComponent.h"

namespace loot {

// Only a description, with the runic level as its value when the loot has one.
class SpecialDescription : public world::GameComponent {
 public:
  std::string effectDescriptionId;

  bool OnEvent(const std::string&, world::EventArgs*) override { return false; }
  std::string EffectDescription() override;
  std::string RunicUpgradeDescription() override;

  static void describeFields(engine::Fields<SpecialDescription>& f) {
    f.add("effectDescriptionId", &SpecialDescription::effectDescriptionId);
  }
};

}  // namespace loot
