/*
 * Adds its value to the weapon accuracy query, relying on the base class for the sum and the
 * texts.
 */
#pragma once
#include "engine/objects/ComponentRegistry.h"
#include "loot/modifiers/ValueQueryModifier.h"

namespace loot {

// A surer aim with the weapon.
class WeaponAccuracyIncreaser : public ValueQueryModifier {
 public:
  int runeBonus = 5;

  WeaponAccuracyIncreaser() { value = 5; }

  static void describeFields(engine::Fields<WeaponAccuracyIncreaser>& f) {
    f.add("value", &ValueQueryModifier::value)
        .add("runeBonus", &WeaponAccuracyIncreaser::runeBonus);
  }

 protected:
  std::string QueryId() const override { return "WeaponAccuracyValue"; }
  // With the defaults, one rune takes the value from 5 to 10, and the preview shows that 10.
  std::optional<int> RuneStep() const override { return runeBonus; }
  std::string Describe(const std::string& shown) const override;
};

}  // namespace loot
