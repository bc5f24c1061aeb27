#pragma once
#include <string>
#include <vector>

#include "engine/objects/ComponentRegistry.h"
#include "loot/modifiers/RunicAttackBonus.h"

namespace loot {

// More damage for every blow of the wearer, or only for blows that meet all its conditions
// (named by class: "IsWeapon"...).
class AttackBonus : public RunicAttackBonus {
 public:
  std::vector<std::string> damageObjectConditions;
  std::string effectDescriptionId;

  static void describeFields(engine::Fields<AttackBonus>& f) {
    describeBonus(f);
    f.add("damageObjectConditions", &AttackBonus::damageObjectConditions)
        .add("effectDescriptionId", &AttackBonus::effectDescriptionId);
  }

 protected:
  bool Applies(const world::DamageObject& damage) const override;
  std::string Describe(const std::string& shownBonus) const override;
};

}  // namespace loot
