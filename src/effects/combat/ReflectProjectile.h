#pragma once
#include <string>

#include "effects/core/Effect.h"

namespace world {
class InGameEntity;
}

namespace effects {

// A chance to send a projectile back to whoever sent it. Runes raise the chance up to 99:
// a reflection never becomes certain.
class ReflectProjectile : public Effect {
 public:
  static constexpr int kMaxProbability = 99;

  int probability = 10;
  int runicValue = 15;
  std::string animationPrefab;

  bool ProjectileProtection(world::InGameEntity* attacker, engine::Object* projectile, world::InstanceIdArg id);
  bool RunicUpgrade();
  std::string EffectDescription() override;
  std::string RunicUpgradeDescription() override;

  static void describeFields(engine::Fields<ReflectProjectile>& f) {
    Effect::describeFields(f);
    f.add("probability", &ReflectProjectile::probability)
        .add("runicValue", &ReflectProjectile::runicValue)
        .add("animationPrefab", &ReflectProjectile::animationPrefab);
  }

 protected:
  const EffectHandlers& Handlers() const override;

 private:
  int NextProbability() const;
  void ShowReflection() const;
};

}  // namespace effects
