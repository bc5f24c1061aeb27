#pragma once
#include <string>

#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Handle.h"
#include "engine/sound/SoundLibrary.h"
#include "engine/time/Routine.h"
#include "world/core/EventListenerGameComponent.h"

namespace world {
class InGameEntity;
class Square;
}  // namespace world

namespace effects {

// Throws its object at a square (the one its selector delivers, or a random walkable one
// when its bearer regains health): the thrower is animated and turn-locked while it flies,
// and the depositable is set down only when it lands.
class ThrowAndCreateObject : public world::EventListenerGameComponent {
 public:
  std::string projectilePrefab;
  std::string depositableCreatedId;
  bool rotationEnabled = true;
  engine::ClipRef throwSound;
  std::string effectDescriptionId;

  bool ApplyEffect(const std::string& eventId, world::EventArgs* args) override;
  bool ThrowAt(world::Square* square);
  std::string EffectDescription() override;

  static void describeFields(engine::Fields<ThrowAndCreateObject>& f) {
    EventListenerGameComponent::describeFields(f);
    f.add("projectilePrefab", &ThrowAndCreateObject::projectilePrefab)
        .add("depositableCreatedId", &ThrowAndCreateObject::depositableCreatedId)
        .add("rotationEnabled", &ThrowAndCreateObject::rotationEnabled)
        .add("throwSound", &ThrowAndCreateObject::throwSound)
        .add("effectDescriptionId", &ThrowAndCreateObject::effectDescriptionId);
  }

 private:
  // What a flight needs to end well once this object may be gone.
  struct Flight {
    engine::Handle<ThrowAndCreateObject> thrower;
    engine::Handle<world::InGameEntity> actor;
    engine::Handle<engine::Object> projectile;
    engine::Handle<world::Square> target;
    engine::InstanceId id = 0;
    std::string depositableId;
    float speed = 1;
  };

  // The owner when this object is a loot (none while it lies about), else its own entity.
  world::InGameEntity* Actor() const;
  bool ThrowAtRandomSquare(world::EventArgs* args);
  bool ThrowOnSelection(world::EventArgs* args);
  engine::Object* MakeProjectile(world::InGameEntity& actor) const;
  static engine::Routine Fly(Flight flight);
  static void Land(Flight& flight);
};

}  // namespace effects
