#pragma once
#include "engine/objects/Component.h"
#include "engine/objects/ComponentRegistry.h"
#include "engine/sound/SoundLibrary.h"

namespace loot {

// A loot's own sound when it is dropped, in place of the registry's default.
class DropSpecialSound : public engine::Component {
 public:
  engine::ClipRef dropSound;
  const engine::ClipRef& DropSound() const { return dropSound; }

  static void describeFields(engine::Fields<DropSpecialSound>& f) { f.add("dropSound", &DropSpecialSound::dropSound); }
};

// A loot's own sound when it is picked up.
class PickupSpecialSound : public engine::Component {
 public:
  engine::ClipRef pickupSound;
  const engine::ClipRef& PickupSound() const { return pickupSound; }

  static void describeFields(engine::Fields<PickupSpecialSound>& f) {
    f.add("pickupSound", &PickupSpecialSound::pickupSound);
  }
};

}  // namespace loot
