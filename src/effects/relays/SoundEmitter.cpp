#include "effects/relays/SoundEmitter.h"

#include "effects/relays/RelaySound.h"
#include "engine/objects/Object.h"

namespace effects {

bool SoundEmitter::ApplyEffect(const std::string&, world::EventArgs*) {
  RelaySound::Play(*object(), sound);
  return false;
}

}  // namespace effects
