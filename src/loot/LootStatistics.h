#pragma once
#include <string>

namespace loot {

// A loot component that deals damage, as the loot screens show it.
class DamageStatistics {
 public:
  virtual ~DamageStatistics() = default;
  // The damage as the screens write it ("2-4").
  virtual std::string DisplayDamages() const = 0;
  // The damage types it deals, joined by commas ("Physical,Magical").
  virtual std::string DamageTypes() const = 0;
};

// A loot component that sends projectiles, as the loot screens show its aim.
class ProjectileStatistics {
 public:
  virtual ~ProjectileStatistics() = default;
  virtual int Accuracy() const = 0;
  // The accuracy after one more rune, not capped.
  virtual int AccuracyRuneBonus() const = 0;
};

}  // namespace loot
