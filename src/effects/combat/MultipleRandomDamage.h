#pragma once
#include <string>
#include <vector>

#include "effects/core/Effect.h"
#include "engine/sound/SoundLibrary.h"

namespace world {
class InGameEntity;
class Square;
}  // namespace world

namespace effects {

// Strikes every character on a line of squares with the object's RandomDamage, under a line
// projectile drawn towards the furthest square. The event carries the squares first and the
// instance id of the object that asked for them last: only that object strikes and pays.
class MultipleRandomDamage : public Effect {
 public:
  std::string projectilePrefab;
  engine::ClipRef sound;

  bool DefaultEffect(world::EventArgs* args) override;

  static void describeFields(engine::Fields<MultipleRandomDamage>& f) {
    Effect::describeFields(f);
    f.add("projectilePrefab", &MultipleRandomDamage::projectilePrefab).add("sound", &MultipleRandomDamage::sound);
  }

 private:
  void ShowProjectile(world::InGameEntity& attacker, const std::vector<world::Square*>& squares) const;
};

}  // namespace effects
