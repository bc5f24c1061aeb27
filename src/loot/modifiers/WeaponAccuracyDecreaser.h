#pragma once
#include "engine/objects/ComponentRegistry.h"
#include "loot/modifiers/ValueQueryModifier.h"

namespace loot {

// A worse aim with the weapon; runes shrink the malus, and past 0 it turns into a bonus.
class WeaponAccuracyDecreaser : public ValueQueryModifier {
 public:
  int runeBonus = 5;

  WeaponAccuracyDecreaser() { value = 15; }

  static void describeFields(engine::Fields<WeaponAccuracyDecreaser>& f) {
    f.add("value", &ValueQueryModifier::value)
        .add("runeBonus", &WeaponAccuracyDecreaser::runeBonus);
  }

 protected:
  std::string QueryId() const override { return "WeaponAccuracyValue"; }
  int Change() const override { return -value; }
  std::optional<int> RuneStep() const override { return -runeBonus; }
  std::string Describe(const std::string& shown) const override;
};

}  // namespace loot
