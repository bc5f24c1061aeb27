#pragma once
#include <string>

#include "engine/objects/ComponentRegistry.h"
#include "engine/sound/SoundLibrary.h"
#include "world/core/GameComponent.h"

namespace world {
class Square;
}

namespace effects {

// A key: once its owner chose a square, the locked element there is told "Unlock" by him.
class Unlock : public world::GameComponent {
 public:
  static constexpr int kBoredPriority = 40;

  std::string afterUnlockEvent;
  engine::ClipRef unlockSound;

  bool OnEvent(const std::string& eventId, world::EventArgs* args) override;
  std::string EffectDescription() override;

  static void describeFields(engine::Fields<Unlock>& f) {
    f.add("afterUnlockEvent", &Unlock::afterUnlockEvent).add("unlockSound", &Unlock::unlockSound);
  }

 private:
  bool UnlockSquare(world::Square* square);
};

}  // namespace effects
