/*
 * Plays one randomly drawn sound from its list, provided its square is on the hero's board. An
 * empty list is logged before the board is considered, so the content error shows up wherever the
 * object stands.
 */
#include "effects/relays/RandomSoundEmitter.h"

#include "effects/core/EffectRules.h"
#include "effects/relays/RelaySound.h"
#include "engine/base/Log.h"
#include "engine/objects/Object.h"
#include "engine/time/Random.h"

namespace effects {

bool RandomSoundEmitter::ApplyEffect(const std::string&, world::EventArgs*) {
  if (sounds.empty()) {
    engine::Log::error("RandomSoundEmitter on " + object()->name + ": no sounds to play");
    return false;
  }
  if (!EffectRules::IsOnHeroBoard(RelaySound::SoundSquare(*object()))) return false;
  // The upper bound is exclusive: three sounds give index 0, 1 or 2.
  RelaySound::Play(*object(), sounds[engine::Random::shared().range(0, static_cast<int>(sounds.size()))]);
  return false;
}

}  // namespace effects
