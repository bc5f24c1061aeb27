#include "effects/relays/RelaySound.h"

#include "effects/core/EffectRules.h"
#include "engine/objects/Object.h"
#include "world/board/InGameEntity.h"

namespace effects {

world::Square* RelaySound::SoundSquare(const engine::Object& object) {
  if (world::InGameEntity* owner = EffectRules::Owner(object)) return owner->CurrentSquare();
  auto* self = object.getComponent<world::InGameEntity>();
  return self ? self->CurrentSquare() : nullptr;
}

void RelaySound::Play(const engine::Object& object, const engine::ClipRef& clip) {
  EffectRules::PlayRandomizedOnHeroBoard(clip, SoundSquare(object));
}

}  // namespace effects
