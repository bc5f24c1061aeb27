#pragma once
#include <string>

#include "engine/objects/ComponentRegistry.h"
#include "world/core/GameComponent.h"

namespace loot {

// While its loot is carried, the owner cannot carry loots of one carrier type.
class LootNotEquippable : public world::GameComponent {
 public:
  std::string type = "OffHandItem";

  const std::string& Type() const { return type; }
  bool OnEvent(const std::string& eventId, world::EventArgs* args) override;
  std::string EffectDescription() override;

  // "type" names the component's class in a template, so the carrier type is written "carrierType".
  static void describeFields(engine::Fields<LootNotEquippable>& f) { f.add("carrierType", &LootNotEquippable::type); }
};

}  // namespace loot
