#include "effects/core/TriggerEventLimitedEachTurn.h"

#include "effects/core/EffectRules.h"
#include "loot/Loot.h"
#include "world/board/InGameEntity.h"

namespace effects {

bool TriggerEventLimitedEachTurn::ApplyEffect(const std::string& eventId, world::EventArgs*) {
  if (eventId == "TurnStart") {
    numTrigger = 0;
    return false;
  }
  if (numTrigger >= numTimesPerTurn) return false;
  // A loot acts for its carrier only: a loot lying about has nobody to trigger.
  world::InGameEntity* target = loot::LootOf(object()) ? EffectRules::Owner(*object())
                                                       : object()->getComponent<world::InGameEntity>();
  if (!target) return false;
  // Counted whether or not it was answered: the limit is on firings.
  ++numTrigger;
  return target->FireEvent(effectId);
}

}  // namespace effects
