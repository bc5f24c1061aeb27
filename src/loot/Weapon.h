#pragma once
#include <vector>

#include "engine/objects/Handle.h"
#include "loot/EquippableLoot.h"

namespace world {
class InGameEntity;
}

namespace loot {

class EffectRange;

// The loot a weapon carrier holds: it decides whether a target is within reach, plays the
// attack movement, rolls its accuracy and lets its other components (the damage) deal the
// blow. Computer characters are offered its attack through "AttackAction".
class Weapon : public EquippableLoot, public world::WeaponRole {
 public:
  int accuracy = 100;
  int runeAccuracyBonus = 5;

  std::string Type() const override { return "weapon"; }
  std::string CarrierType() const override { return "Weapon"; }
  int Accuracy() const { return accuracy; }
  // The accuracy the owner's modifiers make of it ("WeaponAccuracyValue").
  int AccuracyValue();
  // The accuracy after one more rune.
  std::string RunicUpgradeDescription() override;

  std::vector<EffectRange*> EffectRanges() const;
  bool CanAttack(world::InGameEntity* attacker, world::InGameEntity* target) const;
  // The melee attack: range test, the target's chance to react instead, movement, blow.
  bool Attack(world::InGameEntity* attacker, world::InGameEntity* target);
  // The accuracy roll and the blow, with no range test and no movement.
  void CertainAttack(world::InGameEntity* attacker, world::InGameEntity* target);
  void AttackMovement(world::InGameEntity* attacker, world::InGameEntity* target);

  static void describeFields(engine::Fields<Weapon>& f) {
    Loot::describeFields(f);
    f.add("accuracy", &Weapon::accuracy).add("runeAccuracyBonus", &Weapon::runeAccuracyBonus);
  }

 protected:
  bool Handle(const std::string& eventId, world::EventArgs* args) override;

 private:
  int RaisedAccuracy() const;
  void ProposeAttack(world::EventArgs& args);
  void Miss(world::InGameEntity* attacker);
  // Sends the event to every other component, each with its own list of the pair.
  void PassPair(const std::string& eventId, world::InGameEntity* attacker, world::InGameEntity* target);

  engine::Handle<world::InGameEntity> attackActionAttacker_;
  engine::Handle<world::InGameEntity> attackActionTarget_;
};

}  // namespace loot
