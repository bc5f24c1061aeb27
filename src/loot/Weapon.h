#pragma once
#include "loot/EquippableLoot.h"

namespace loot {

// The loot a weapon carrier holds. Here only what it is as a loot: taken by the weapon
// carrier, its accuracy raised by runes, events passed on to its effects.
class Weapon : public EquippableLoot, public world::WeaponRole {
 public:
  int accuracy = 100;
  int runeAccuracyBonus = 5;

  std::string Type() const override { return "weapon"; }
  std::string CarrierType() const override { return "Weapon"; }
  int Accuracy() const { return accuracy; }
  // The accuracy after one more rune.
  std::string RunicUpgradeDescription() override;

  static void describeFields(engine::Fields<Weapon>& f) {
    Loot::describeFields(f);
    f.add("accuracy", &Weapon::accuracy).add("runeAccuracyBonus", &Weapon::runeAccuracyBonus);
  }

 protected:
  void Handle(const std::string& eventId, world::EventArgs* args) override;

 private:
  int RaisedAccuracy() const;
};

}  // namespace loot
