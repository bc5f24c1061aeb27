#pragma once
#include <vector>

#include "engine/objects/ComponentRegistry.h"
#include "engine/sound/SoundLibrary.h"
#include "world/core/EventListenerGameComponent.h"

namespace effects {

// Plays one of its clips, drawn each time, on its listed events, when it sounds from the
// hero's board.
class RandomSoundEmitter : public world::EventListenerGameComponent {
 public:
  std::vector<engine::ClipRef> sounds;

  bool ApplyEffect(const std::string& eventId, world::EventArgs* args) override;

  static void describeFields(engine::Fields<RandomSoundEmitter>& f) {
    EventListenerGameComponent::describeFields(f);
    f.add("sounds", &RandomSoundEmitter::sounds);
  }
};

}  // namespace effects
