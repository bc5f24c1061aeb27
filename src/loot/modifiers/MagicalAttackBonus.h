/*
 * Narrows RunicAttackBonus to one type of damage by overriding its test and its text.
 */
#pragma once
#include "engine/objects/ComponentRegistry.h"
#include "loot/modifiers/RunicAttackBonus.h"

namespace loot {

// More damage for magical blows.
class MagicalAttackBonus : public RunicAttackBonus {
 public:
  // Registers the shared bonus fields alone, as this class adds none.
  static void describeFields(engine::Fields<MagicalAttackBonus>& f) { describeBonus(f); }

 protected:
  bool Applies(const world::DamageObject& damage) const override;
  std::string Describe(const std::string& shownBonus) const override;
};

}  // namespace loot
