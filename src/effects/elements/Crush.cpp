/*
 * Destroys elements with a lunge, either on a direct "CrushElement" event or as an idle action
 * proposed for a neighbouring CrushableElement. Both ways run through CrushElement, so they behave
 * alike.
 */
#include "effects/elements/Crush.h"

#include "turn/ai/WeightedActionList.h"
#include "world/board/InGameEntity.h"

#include "effects/elements/CrushableElement.h"
#include "effects/elements/ElementRules.h"
#include "services/Lang.h"

namespace effects {

const EffectHandlers& Crush::Handlers() const {
  static const EffectHandlers table(Effect::Handlers(), {{"CrushElement", EffectHandlers::of(&Crush::CrushElement)},
                                                         {"BoringAction", EffectHandlers::of(&Crush::BoringAction)}});
  return table;
}

// Gives true for any element it receives, whatever Destroy returns; only a missing element gives
// false. It doesn't test for CrushableElement, so the sender of the event must choose a fitting
// target.
bool Crush::CrushElement(world::InGameEntity* crusher, world::InGameEntity* element) {
  if (!element) return false;
  ElementRules::Lunge(crusher, element);
  ElementRules::Destroy(element, crusher);
  return true;
}

bool Crush::BoringAction(turn::WeightedActionList* list, world::InGameEntity* actor) {
  return ElementRules::ProposeOnAdjacent<CrushableElement>(
      list, actor, [this](world::InGameEntity* a, world::InGameEntity* e) { return CrushElement(a, e); });
}

std::string Crush::EffectDescription() { return services::Lang::Str("crush_effect"); }

}  // namespace effects
