/*
 * Keeps an element shut until an actor who stands in the right place sends "Unlock". Both events
 * return false, even when the lock opens, so the result does not tell the sender what happened.
 */
#include "effects/elements/LockedElement.h"

#include <algorithm>

#include "effects/elements/ElementRules.h"
#include "loot/LootScreens.h"
#include "services/Lang.h"
#include "world/GameContext.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"

namespace effects {

bool LockedElement::OnEvent(const std::string& eventId, world::EventArgs* args) {
  // Only these two carry an actor: the lock reads nothing else (a drop request carries its list).
  if (opened_ || (eventId != "Interaction" && eventId != "Unlock")) return false;
  world::InGameEntity* actor = ElementRules::Actor(args);
  if (eventId == "Interaction") ShowLockedMessage(actor);
  else if (actor) Open(actor);
  return false;
}

void LockedElement::ShowLockedMessage(const world::InGameEntity* actor) const {
  // Other actors touch the lock silently, and so does the hero when no message is set.
  if (!actor || actor != world::GameContext::instance().Hero() || lockedMessageId.empty()) return;
  if (loot::LootScreens::ShowPopup) loot::LootScreens::ShowPopup(services::Lang::Str(lockedMessageId));
}

bool LockedElement::MayOpenFrom(const world::InGameEntity* actor, const world::InGameEntity* element) const {
  if (!isAnEntrance) return true;
  const world::Square* from = actor->CurrentSquare();
  const world::Square* top = element->CurrentSquare();
  if (!from || !top) return false;
  // Row indexes are taken to grow downwards. If the element's current square is on row 3, an actor
  // on row 4 passes at once, while one on row 3 must stand on one of the element's own squares.
  if (from->RowIndex() > top->RowIndex()) return true;
  const auto own = element->CurrentSquares();
  return std::find(own.begin(), own.end(), from) != own.end();
}

void LockedElement::Open(world::InGameEntity* actor) {
  world::InGameEntity* element = ElementRules::Element(*this);
  if (!element || !MayOpenFrom(actor, element)) return;
  // Set before the event is fired, so a second "Unlock" or a touch raised by its listeners is
  // ignored.
  opened_ = true;
  if (!unlockEvent.empty()) element->FireEvent(unlockEvent, world::EventArgs(actor));
  // Comes last, after the final use of this component's fields.
  destroy();
}

}  // namespace effects
