#pragma once
#include <string>

namespace world {

class DamageObject;
class InGameEntity;

// A designer's test on one blow, judged for the loot whose component asks. Conditions have
// no fields: one shared instance per kind, found by its class name.
class DamageObjectCondition {
 public:
  virtual ~DamageObjectCondition() = default;
  virtual bool IsValid(InGameEntity* loot, const DamageObject& damage) const = 0;

  // The shared condition of that class; null, with a logged error, for an unknown name.
  static const DamageObjectCondition* Named(const std::string& className);
};

// The blow has a source whose health is at most the loot's runic level.
class ActorHPLessOrEqualLevel : public DamageObjectCondition {
 public:
  bool IsValid(InGameEntity* loot, const DamageObject& damage) const override;
};

// The loot's bearer remembers the blow's target as one who hurt him.
class IsMemorizedDamageSource : public DamageObjectCondition {
 public:
  bool IsValid(InGameEntity* loot, const DamageObject& damage) const override;
};

// The blow came from a weapon and has a target.
class IsWeapon : public DamageObjectCondition {
 public:
  bool IsValid(InGameEntity* loot, const DamageObject& damage) const override;
};

}  // namespace world
