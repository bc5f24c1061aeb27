#pragma once
#include "engine/objects/Handle.h"
#include "engine/time/Routine.h"

namespace engine {
class Object;
}
namespace world {
class InGameEntity;
class Square;
}  // namespace world

namespace loot {

class ThrowableWeapon;

// The flight of a thrown weapon, run by the weapon's own object: it turns towards the target,
// flies to the square aimed at, lets the target reflect it, strikes with the thrower's weapon
// roll, and lies there as loot (destroyed when the square holds one), the thrower holding his
// default weapon again.
class WeaponFlight {
 public:
  using Entity = engine::Handle<world::InGameEntity>;

  static engine::Routine Fly(ThrowableWeapon* throwable, Entity actor, Entity target, engine::Handle<world::Square> square);

 private:
  // Adds the turn from the actor's top-left square to the square aimed at.
  static void Aim(engine::Object& weapon, const world::InGameEntity& actor, const world::Square& square);
  // The target sent the weapon back: a return flight has taken over.
  static bool Reflected(ThrowableWeapon& throwable, world::InGameEntity& actor, world::InGameEntity* target,
                        world::Square& square);
  static void Land(ThrowableWeapon& throwable, world::InGameEntity& actor, world::Square& square);
};

}  // namespace loot
