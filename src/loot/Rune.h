#pragma once
#include "loot/Loot.h"

namespace world {
class InGameEntity;
}

namespace loot {

// Raises the runic level of one loot of whoever takes it: the hero chooses on the rune
// screen, anyone else gets one of his upgradable loots at random.
class Rune : public Loot {
 public:
  Rune() { rarity = world::RarityLevel::RUNIC; }
  std::string Type() const override { return "rune"; }
  bool OnEvent(const std::string& eventId, world::EventArgs* args) override;
  std::string EffectDescription() override;

  void Effect(world::InGameEntity* entity, bool fromItemInventory);
  void IAUse(world::InGameEntity* entity, bool fromItemInventory);
  // Leaves the square it lies on, if any.
  void TakeOffSquare();

 private:
  void Consume(world::InGameEntity* entity, bool fromItemInventory);
};

}  // namespace loot
