#include "effects/summons/AimedProposal.h"

#include "effects/core/EffectRules.h"
#include "effects/elements/ElementRules.h"
#include "loot/selection/SquareSelector.h"
#include "world/board/InGameEntity.h"

namespace effects {

bool AimedProposal::NextToTarget(turn::WeightedActionList* list, world::InGameEntity* attacker,
                                 world::InGameEntity* target, engine::Object& tool) {
  auto* selector = tool.getComponent<loot::SquareSelector>();
  if (!list || !attacker || !target || !selector) return false;
  for (world::Square* square : target->DiagonalAndAdjacentSquares())
    if (selector->Passes(attacker, square))
      return EffectRules::Propose(list, kAttackPriority,
                                  EffectRules::DeferredSelection(attacker, square, selector->SquareSelectedEvent(), tool));
  return false;
}

bool AimedProposal::Bored(turn::WeightedActionList* list, world::InGameEntity* actor, engine::Object& tool) {
  return ElementRules::ProposeAimed(list, actor, tool, kBoredPriority);
}

}  // namespace effects
