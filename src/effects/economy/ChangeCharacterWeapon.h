#pragma once
#include "effects/core/Effect.h"

namespace loot {
class Loot;
class LootManager;
}  // namespace loot

namespace effects {

// Trades the weapon of its bearer (its owner, or the character it sits on) for another one
// drawn at random, raised to runic level `weaponLevel`; at each stage or on its listed events.
class ChangeCharacterWeapon : public Effect {
 public:
  int weaponLevel = 1;
  int runeBonus = 1;
  std::string particlesPrefab;

  bool DefaultEffect(world::EventArgs* args) override;
  bool RunicUpgrade();
  std::string EffectDescription() override;
  std::string RunicUpgradeDescription() override;

  static void describeFields(engine::Fields<ChangeCharacterWeapon>& f) {
    Effect::describeFields(f);
    f.add("weaponLevel", &ChangeCharacterWeapon::weaponLevel)
        .add("runeBonus", &ChangeCharacterWeapon::runeBonus)
        .add("particlesPrefab", &ChangeCharacterWeapon::particlesPrefab);
  }

 protected:
  const EffectHandlers& Handlers() const override;

 private:
  bool Change();
  // Another available weapon than the held one; empty when none turned up within the bound.
  static std::string OtherWeaponId(const loot::LootManager& manager, const loot::Loot& held);
  std::string Describe(const std::string& level) const;
};

}  // namespace effects
