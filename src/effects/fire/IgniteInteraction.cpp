/*
 * Lights a flammable element by adding a BurnState to its object, after a lunge by the actor. The
 * computer's proposals run through the same method as the direct event, so both obey the same
 * checks.
 */
#include "effects/fire/IgniteInteraction.h"

#include "effects/elements/ElementRules.h"
#include "effects/elements/InflammableElement.h"
#include "effects/states/BurnState.h"
#include "services/Lang.h"
#include "turn/ai/WeightedActionList.h"
#include "world/board/InGameEntity.h"

namespace effects {

const EffectHandlers& IgniteInteraction::Handlers() const {
  static const EffectHandlers table(
      Effect::Handlers(),
      {{"InteractionIgniteElement", EffectHandlers::of(&IgniteInteraction::InteractionIgniteElement)},
       {"BoringAction", EffectHandlers::of(&IgniteInteraction::BoringAction)}});
  return table;
}

bool IgniteInteraction::InteractionIgniteElement(world::InGameEntity* actor, world::InGameEntity* element) {
  if (!element || !element->object()->getComponent<InflammableElement>()) return false;
  // Both refusals come before the lunge, so an element that cannot burn or already burns causes no
  // movement and no second BurnState.
  if (element->object()->getComponent<BurnState>()) return false;
  ElementRules::Lunge(actor, element);
  State::Add<BurnState>(*element->object());
  return true;
}

bool IgniteInteraction::BoringAction(turn::WeightedActionList* list, world::InGameEntity* actor) {
  // The proposed action captures this component, which must still exist when the action is run.
  return ElementRules::ProposeOnAdjacent<InflammableElement>(
      list, actor, [this](world::InGameEntity* a, world::InGameEntity* e) { return InteractionIgniteElement(a, e); });
}

std::string IgniteInteraction::EffectDescription() { return services::Lang::Str("ignite_effect"); }

}  // namespace effects
