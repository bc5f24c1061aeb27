#pragma once
#include "engine/objects/ComponentRegistry.h"
#include "world/core/GameComponent.h"

namespace loot {

// Weaker blows against a target touching the wearer side by side (not diagonally).
class MeleeDamageMalus : public world::GameComponent {
 public:
  int malus = 2;

  bool OnEvent(const std::string& eventId, world::EventArgs* args) override;
  std::string EffectDescription() override;

  static void describeFields(engine::Fields<MeleeDamageMalus>& f) { f.add("malus", &MeleeDamageMalus::malus); }
};

}  // namespace loot
