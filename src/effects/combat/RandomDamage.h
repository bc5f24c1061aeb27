#pragma once
#include <string>

#include "effects/core/Effect.h"
#include "loot/DamageRange.h"
#include "loot/LootStatistics.h"

namespace world {
class InGameEntity;
class Square;
}  // namespace world

namespace effects {

// The damage roll of every weapon, trap and projectile. The loot's worth, the throws and the
// loot screens read its range.
class RandomDamage : public Effect, public loot::DamageRange, public loot::DamageStatistics {
 public:
  int attackMin = 1;
  int attackMax = 1;
  std::string damageType = "Physical";
  // The width of the range as the object was made: a weapon's runes widen and raise it in turn.
  int attackGap = 0;

  int AttackMin() const override { return attackMin; }
  int AttackMax() const override { return attackMax; }
  const std::string& DamageType() const { return damageType; }
  void SetDamageType(std::string type) { damageType = std::move(type); }
  // "3" for equal bounds, else "2-4".
  std::string DisplayDamages() const override;
  std::string DamageTypes() const override { return damageType; }

  bool AttackEffect(world::InGameEntity* attacker, world::InGameEntity* target);
  bool ProjectileDamage(world::InGameEntity* attacker, world::InGameEntity* target, world::InstanceIdArg id);
  // A harmful surface: the surface strikes whoever steps on it.
  bool SquareIsStomped(world::InGameEntity* walker, world::Square* square);
  bool RunicUpgrade();
  bool DefaultEffect(world::EventArgs* args) override;
  std::string RunicUpgradeDescription() override;

  static void describeFields(engine::Fields<RandomDamage>& f) {
    Effect::describeFields(f);
    f.add("attackMin", &RandomDamage::attackMin)
        .add("attackMax", &RandomDamage::attackMax)
        .add("damageType", &RandomDamage::damageType);
  }

 protected:
  void awake() override { attackGap = attackMax - attackMin; }
  const EffectHandlers& Handlers() const override;

 private:
  bool Strike(const std::string& eventId, world::InGameEntity* attacker, world::InGameEntity* target);
  // The bounds after one more rune.
  std::pair<int, int> NextBounds() const;
};

}  // namespace effects
