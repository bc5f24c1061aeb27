#include "effects/relays/SoundEmitterWithConditions.h"

#include "engine/objects/Object.h"
#include "world/board/InGameEntity.h"

namespace effects {

bool SoundEmitterWithConditions::ApplyEffect(const std::string& eventId, world::EventArgs* args) {
  if (!AllValid(simpleConditions, object()->getComponent<world::InGameEntity>())) return false;
  return SoundEmitter::ApplyEffect(eventId, args);
}

}  // namespace effects
