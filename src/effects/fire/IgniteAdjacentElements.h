#pragma once
#include "effects/core/Effect.h"

namespace world {
class InGameEntity;
}

namespace effects {

// Fire around a point: around a projectile's target (every flammable neighbour with
// `forceFire`, else those whose resistance a draw beats), or around its own object when it
// is destroyed (a burning barrel), lit by its object's own Ignite.
class IgniteAdjacentElements : public Effect {
 public:
  bool forceFire = false;

  void SetForceFire(bool on) { forceFire = on; }

  bool ProjectileDamage(world::InGameEntity* actor, world::InGameEntity* target, world::InstanceIdArg id);
  bool Destroy(world::InGameEntity* destroyer);

  static void describeFields(engine::Fields<IgniteAdjacentElements>& f) {
    Effect::describeFields(f);
    f.add("forceFire", &IgniteAdjacentElements::forceFire);
  }

 protected:
  const EffectHandlers& Handlers() const override;

 private:
  // The flammable elements on the eight squares around the entity's footprint.
  static std::vector<world::InGameEntity*> FlammableAround(const world::InGameEntity* entity);
  static bool Catches(const world::InGameEntity* element);
};

}  // namespace effects
