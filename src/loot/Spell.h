#pragma once
#include "loot/EquippableLoot.h"

namespace loot {

// The loot a spell carrier holds. Here only what it is as a loot: its mana cost (which runes
// lower), taken by the spell carrier, events passed on to its effects.
class Spell : public EquippableLoot {
 public:
  int manaCost = 3;

  std::string Type() const override { return "spell"; }
  std::string CarrierType() const override { return "Spell"; }
  // The "SpellCostValue" query on the owner; at least 1.
  int ManaCost() const;
  std::string RunicUpgradeDescription() override;

  static void describeFields(engine::Fields<Spell>& f) {
    Loot::describeFields(f);
    f.add("manaCost", &Spell::manaCost);
  }

 protected:
  bool Handle(const std::string& eventId, world::EventArgs* args) override;
};

}  // namespace loot
