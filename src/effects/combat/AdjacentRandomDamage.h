/*
 * Declares an area attack set up by its fields: they give the range and type of the damage and
 * which squares it reaches, and describeFields() makes them known by name.
 */
#pragma once
#include <string>
#include <vector>

#include "effects/core/Effect.h"

namespace world {
class InGameEntity;
}

namespace effects {

// One damage roll against every character around its bearer.
class AdjacentRandomDamage : public Effect {
 public:
  // Both ends of the range; a runic upgrade raises them together, so their distance stays the
  // same.
  int attackMin = 1;
  int attackMax = 1;
  std::string damageType = "Physical";
  bool diagonalDamage = false;
  // Adds the attacker's own square, for others who stand there; the attacker is still spared.
  bool sameSquareDamage = false;

  int AttackMin() const { return attackMin; }
  int AttackMax() const { return attackMax; }

  bool DefaultEffect(world::EventArgs* args) override;
  bool RunicUpgrade();
  std::string EffectDescription() override;
  std::string RunicUpgradeDescription() override;

  static void describeFields(engine::Fields<AdjacentRandomDamage>& f) {
    // The base's fields come first, so that they are described along with these.
    Effect::describeFields(f);
    f.add("attackMin", &AdjacentRandomDamage::attackMin)
        .add("attackMax", &AdjacentRandomDamage::attackMax)
        .add("damageType", &AdjacentRandomDamage::damageType)
        .add("diagonalDamage", &AdjacentRandomDamage::diagonalDamage)
        .add("sameSquareDamage", &AdjacentRandomDamage::sameSquareDamage);
  }

 protected:
  const EffectHandlers& Handlers() const override;

 private:
  std::vector<world::InGameEntity*> Targets(const world::InGameEntity& attacker) const;
  std::string Describe(const std::string& range) const;
};

}  // namespace effects
