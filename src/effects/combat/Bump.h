#pragma once
#include "effects/core/Effect.h"

namespace world {
class DamageObject;
class InGameEntity;
class Square;
}  // namespace world

namespace effects {

// A chance that the weapon's blow pushes a surviving target away from the attacker, as far
// as the squares behind it are free.
class Bump : public Effect {
 public:
  static constexpr int kPushSpeed = 7;

  int probability = 100;

  bool ApplyDamageEffect(world::DamageObject* damage);
  std::string EffectDescription() override;

  static void describeFields(engine::Fields<Bump>& f) {
    Effect::describeFields(f);
    f.add("probability", &Bump::probability);
  }

 protected:
  const EffectHandlers& Handlers() const override;

 private:
  static world::Square* PushedTo(world::Square* from, world::Square* attackerSquare);
};

}  // namespace effects
