#pragma once

namespace loot {

// What a weapon's damage effect tells of its blows, for the worth of the weapon.
struct DamageRange {
  virtual ~DamageRange() = default;
  virtual int AttackMin() const = 0;
  virtual int AttackMax() const = 0;
};

}  // namespace loot
