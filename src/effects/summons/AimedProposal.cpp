#include "effects/summons/AimedProposal.h"

#include "effects/core/EffectRules.h"
#include "effects/elements/ElementRules.h"
#include "loot/selection/SquareSelector.h"
#include "turn/ai/WeightedActionList.h"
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

bool AimedProposal::Offer(const std::string& eventId, world::EventArgs* args, engine::Object& tool, BoredGate gate) {
  auto* list = args && !args->empty() ? args->get<turn::WeightedActionList>(0) : nullptr;
  if (!list) return false;
  if (eventId == "AttackAction")
    return args->size() == 3 &&
           NextToTarget(list, args->get<world::InGameEntity>(1), args->get<world::InGameEntity>(2), tool);
  world::InGameEntity* actor = args->size() == 2 ? args->get<world::InGameEntity>(1) : nullptr;
  if (!actor || (gate && !gate(actor))) return false;
  return Bored(list, actor, tool);
}

}  // namespace effects
