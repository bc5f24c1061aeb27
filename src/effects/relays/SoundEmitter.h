#pragma once
#include "engine/objects/ComponentRegistry.h"
#include "engine/sound/SoundLibrary.h"
#include "world/core/EventListenerGameComponent.h"

namespace effects {

// Plays its clip on its listed events, when it sounds from the hero's board.
class SoundEmitter : public world::EventListenerGameComponent {
 public:
  engine::ClipRef sound;

  bool ApplyEffect(const std::string& eventId, world::EventArgs* args) override;

  template <class T>
  static void describeFields(engine::Fields<T>& f) {
    EventListenerGameComponent::describeFields(f);
    f.add("sound", &SoundEmitter::sound);
  }
};

}  // namespace effects
