/*
 * Breaks an element on "Interaction", after asking the element's own rule if checkInteraction is
 * set. A refused actor is sent "CheckCharacterSquare" and the touch counts as unhandled.
 */
#include "effects/elements/BreakableElement.h"

#include "effects/elements/ElementRules.h"
#include "world/board/InGameEntity.h"

namespace effects {

bool BreakableElement::OnEvent(const std::string& eventId, world::EventArgs* args) {
  if (eventId != "Interaction") return false;
  world::InGameEntity* actor = ElementRules::Actor(args);
  if (MayBreak(actor)) return Break(actor);
  if (checkInteraction && actor) actor->FireEvent("CheckCharacterSquare");
  return false;
}

bool BreakableElement::MayBreak(world::InGameEntity* actor) {
  // Without the check even a missing actor may break the element; with it, both actor and element
  // are needed.
  if (!checkInteraction) return true;
  world::InGameEntity* element = ElementRules::Element(*this);
  return actor && element && element->FireEvent("InteractionIsAllowed", world::EventArgs(actor));
}

bool BreakableElement::Break(world::InGameEntity* actor) {
  world::InGameEntity* element = ElementRules::Element(*this);
  if (!element) return false;
  ElementRules::Lunge(actor, element);
  // Fired before Destroy, so listeners are told while the element has yet to be destroyed.
  element->FireEvent("IsBroken", world::EventArgs(actor));
  return ElementRules::Destroy(element, actor);
}

}  // namespace effects
