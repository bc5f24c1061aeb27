/*
 * Asks the owner to give up action points by event, and counts as done only if that is answered.
 */
#include "effects/vital/LoseActionPoints.h"

#include "effects/core/EffectRules.h"
#include "effects/vital/VitalRules.h"
#include "services/Lang.h"
#include "world/board/InGameEntity.h"

namespace effects {

bool LoseActionPoints::DefaultEffect(world::EventArgs*) {
  world::InGameEntity* owner = EffectRules::Owner(*object());
  // Without an owner or an answer, the animation is not played either.
  if (!owner || !owner->FireEvent("RemoveActionPoints", world::EventArgs(actionPoints))) return false;
  VitalRules::Emit(animationPrefab, *owner->object(), 1);
  return true;
}

std::string LoseActionPoints::EffectDescription() {
  return services::Lang::Str("lose_action_points_effect", {std::to_string(actionPoints)});
}

}  // namespace effects
