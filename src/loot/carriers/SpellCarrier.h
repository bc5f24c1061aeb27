#pragma once
#include "loot/carriers/LootCarrier.h"

namespace loot {

// Spells, carried out of sight. A spell hears the events about actions only while its
// caster's mana covers its cost.
class SpellCarrier : public LootCarrier {
 public:
  std::string LootType() const override { return "Spell"; }

 protected:
  bool LootIsAnAccessory() const override { return false; }
  bool CanPropagateEvent(const std::string& eventId, const Loot& loot, world::EventArgs* args) const override;
};

}  // namespace loot
