/*
 * Turns a "Destroy" event into the whole removal of an element. The order matters: characters are
 * told and loot is dropped while the element is still on its squares, then it is taken off, and
 * what replaces it comes last.
 */
#include "effects/elements/DestroyableElement.h"

#include <memory>

#include "effects/elements/ElementRules.h"
#include "turn/ai/WeightedActionList.h"
#include "world/GameContext.h"
#include "world/board/GridWorld.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"

namespace effects {

bool DestroyableElement::OnEvent(const std::string& eventId, world::EventArgs* args) {
  if (eventId != "Destroy" || beingDestroyed_) return false;
  world::InGameEntity* element = ElementRules::Element(*this);
  if (!element) return false;
  // Set before any other event is fired, so a "Destroy" coming back from a listener or a dropper
  // stops at the first test.
  beingDestroyed_ = true;
  return DestroyBy(element, ElementRules::Actor(args));
}

bool DestroyableElement::DestroyBy(world::InGameEntity* element, world::InGameEntity* destroyer) {
  if (destroyer) {
    world::EventArgs told(destroyer, element);
    world::GameContext::instance().DispatchToComputerCharacters("ElementDestroyed", &told);
  }
  DropLoot(element);
  // Copied before the removal, since Replace needs to know where the element stood.
  const std::vector<world::Square*> squares = element->CurrentSquares();
  element->Destroy();
  // With no destroyer there is nobody to send "DestructionFinish" to, and the squares get no
  // replacement either.
  if (!destroyer) return true;
  const bool destroyerPlacedItsOwn = destroyer->FireEvent("DestructionFinish", world::EventArgs(element));
  if (!destroyerPlacedItsOwn) Replace(squares);
  return true;
}

void DestroyableElement::DropLoot(world::InGameEntity* element) {
  auto proposals = std::make_shared<turn::WeightedActionList>();
  element->FireEvent("DropLootAction", world::EventArgs(proposals));
  if (turn::WeightedAction* chosen = proposals->PickOne(); chosen && chosen->execute) chosen->execute();
}

void DestroyableElement::Replace(const std::vector<world::Square*>& squares) const {
  if (replaceBy.empty()) return;
  for (world::Square* square : squares)
    if (world::GridWorld* board = square->Grid()) board->PlaceElement(square, replaceBy);
}

}  // namespace effects
