/*
 * Answers the spell cost query with a negative change, which runes push further down.
 */
#pragma once
#include "engine/objects/ComponentRegistry.h"
#include "loot/modifiers/ValueQueryModifier.h"

namespace loot {

// Cheaper spells (a spell still costs at least 1).
class SpellCostModifier : public ValueQueryModifier {
 public:
  int runeBonus = -1;

  SpellCostModifier() { value = -1; }

  static void describeFields(engine::Fields<SpellCostModifier>& f) {
    f.add("value", &ValueQueryModifier::value)
        .add("runeBonus", &SpellCostModifier::runeBonus);
  }

 protected:
  std::string QueryId() const override { return "SpellCostValue"; }
  std::optional<int> RuneStep() const override { return runeBonus; }
  // The stored change is negative but the text speaks of a reduction: -1 reads 1, and after one
  // default rune -2 reads 2.
  int Shown(int v) const override { return -v; }
  std::string Describe(const std::string& shown) const override;
};

}  // namespace loot
