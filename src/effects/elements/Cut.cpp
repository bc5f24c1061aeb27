/*
 * Fells an element on request: the cutter lunges, the element hears that it is cut, and then it is
 * destroyed. The handler table ties the two event names to methods. A bored character's proposal
 * ends in the same CutElement, on a neighbour drawn when the action runs.
 */
#include "effects/elements/Cut.h"

#include "turn/ai/WeightedActionList.h"
#include "world/board/InGameEntity.h"

#include "effects/elements/CuttableElement.h"
#include "effects/elements/ElementRules.h"
#include "services/Lang.h"
#include "world/board/InGameEntity.h"

namespace effects {

const EffectHandlers& Cut::Handlers() const {
  static const EffectHandlers table(Effect::Handlers(), {{"CutElement", EffectHandlers::of(&Cut::CutElement)},
                                                         {"BoringAction", EffectHandlers::of(&Cut::BoringAction)}});
  return table;
}

bool Cut::CutElement(world::InGameEntity* cutter, world::InGameEntity* element) {
  if (!element) return false;
  ElementRules::Lunge(cutter, element);
  // "IsCut" goes out while the element still stands, because the "Destroy" that follows can take
  // it off the board.
  element->FireEvent("IsCut", world::EventArgs(cutter));
  ElementRules::Destroy(element, cutter);
  return true;
}

bool Cut::BoringAction(turn::WeightedActionList* list, world::InGameEntity* actor) {
  return ElementRules::ProposeOnAdjacent<CuttableElement>(
      list, actor, [this](world::InGameEntity* a, world::InGameEntity* e) { return CutElement(a, e); });
}

std::string Cut::EffectDescription() { return services::Lang::Str("cut_effect"); }

}  // namespace effects
