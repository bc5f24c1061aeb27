#pragma once
#include "engine/objects/ComponentRegistry.h"
#include "loot/modifiers/RunicAttackBonus.h"

namespace loot {

// More damage from afar: not against a character right around the wearer.
class RangedAttackBonus : public RunicAttackBonus {
 public:
  static void describeFields(engine::Fields<RangedAttackBonus>& f) { describeBonus(f); }

 protected:
  bool Applies(const world::DamageObject& damage) const override;
  std::string Describe(const std::string& shownBonus) const override;
};

}  // namespace loot
