#pragma once
#include "effects/core/Effect.h"
#include "engine/base/Vector.h"
#include "engine/objects/Handle.h"
#include "engine/time/Routine.h"

namespace world {
class InGameEntity;
}

namespace effects {

// The lunge of a melee attack: the attacker darts straight at the square where it touches its
// target and back, animated meanwhile so the turn waits for it. The blow itself does not wait.
class MeleeAttackAnimation : public Effect {
 public:
  static constexpr float kArrivalSquaredDistance = 0.01f;

  // Starts the lunge; never answers, so the weapon goes on with the blow.
  bool AttackMovement(world::InGameEntity* attacker, world::InGameEntity* target);

  static void describeFields(engine::Fields<MeleeAttackAnimation>& f) { Effect::describeFields(f); }

 protected:
  const EffectHandlers& Handlers() const override;

 private:
  static engine::Vec3 LungePoint(const world::InGameEntity& attacker, const world::InGameEntity& target);
  static engine::Routine Lunge(engine::Handle<world::InGameEntity> attacker, engine::Vec3 start, engine::Vec3 point);
  // One frame's step towards the point; false once there.
  static bool StepTowards(world::InGameEntity& attacker, engine::Vec3 point);
};

}  // namespace effects
