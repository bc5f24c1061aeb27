/*
 * Gathers the steps that markers and tools have in common. A marker passes a touch on through
 * AskActor, a tool answers it with Lunge and Destroy, and bored characters get their actions
 * through two kinds of proposal. The adjacent kind picks its target when the action runs, the
 * aimed kind when the proposal is made. The random picks draw from the shared engine source.
 */
#include "effects/elements/ElementRules.h"

#include <algorithm>

#include "effects/core/EffectRules.h"
#include "engine/objects/Handle.h"
#include "loot/selection/SquareSelector.h"
#include "turn/characters/PNJ.h"
#include "engine/time/Random.h"
#include "turn/ai/WeightedActionList.h"
#include "world/board/InGameEntity.h"
#include "world/board/Square.h"

namespace effects {

world::InGameEntity* ElementRules::Element(const engine::Component& component) {
  return component.object()->getComponent<world::InGameEntity>();
}

world::InGameEntity* ElementRules::Actor(const world::EventArgs* args) {
  // A null or empty argument list gives null, so callers need just one test on the result.
  return args && !args->empty() ? args->get<world::InGameEntity>(0) : nullptr;
}

bool ElementRules::AskActor(const engine::Component& marker, const std::string& request, const world::EventArgs* args) {
  world::InGameEntity* actor = Actor(args);
  world::InGameEntity* element = Element(marker);
  if (!actor || !element) return false;
  return actor->FireEvent(request, world::EventArgs(actor, element));
}

void ElementRules::Lunge(world::InGameEntity* actor, world::InGameEntity* element) {
  if (actor) actor->FireEvent("AttackMovement", world::EventArgs(actor, element));
}

bool ElementRules::Destroy(world::InGameEntity* element, world::InGameEntity* destroyer) {
  if (!element) return false;
  return element->FireEvent("Destroy", world::EventArgs(destroyer));
}

world::InGameEntity* ElementRules::DrawOne(const std::vector<world::InGameEntity*>& elements) {
  if (elements.empty()) return nullptr;
  // The upper bound counts as exclusive: three elements give range(0, 3) and the indexes 0 to 2.
  // The empty list has to be turned away first, as it has no valid index.
  return elements[engine::Random::shared().range(0, static_cast<int>(elements.size()))];
}

void ElementRules::AddProposal(turn::WeightedActionList* list, world::InGameEntity* actor,
                               std::function<std::vector<world::InGameEntity*>(world::InGameEntity*)> candidates,
                               ToolAction act) {
  // The action is run later than it is listed, so it holds a handle to the actor instead of a raw
  // pointer and looks him up again.
  list->Add({kBoredToolPriority, [remembered = engine::Handle<world::InGameEntity>(actor),
                                  candidates = std::move(candidates), act = std::move(act)] {
               world::InGameEntity* actor = remembered.get();
               if (!actor) return false;
               // The neighbours are gathered afresh, because the element that justified the
               // proposal may have gone. With none left DrawOne gives null and the action reports
               // false.
               world::InGameEntity* element = DrawOne(candidates(actor));
               return element && act(actor, element);
             }});
}

bool ElementRules::ProposeAimed(turn::WeightedActionList* list, world::InGameEntity* actor, engine::Object& tool,
                                int priority) {
  auto* selector = tool.getComponent<loot::SquareSelector>();
  // The PNJ test keeps this proposal to computer characters; the other tests cover a missing list,
  // actor or selector.
  if (!list || !actor || !selector || !actor->object()->getComponent<turn::PNJ>()) return false;
  const auto squares = selector->PassingSquares(actor);
  if (squares.empty()) return false;
  world::Square* chosen = squares[engine::Random::shared().range(0, static_cast<int>(squares.size()))];
  return EffectRules::Propose(list, priority,
                              EffectRules::DeferredSelection(actor, chosen, selector->SquareSelectedEvent(), tool));
}

std::vector<world::InGameEntity*> ElementRules::AdjacentElements(const world::InGameEntity* actor) {
  std::vector<world::InGameEntity*> found;
  if (!actor) return found;
  for (world::Square* square : actor->AdjacentSquares()) {
    world::InGameEntity* element = square->Element();
    // An element may cover several of the adjacent squares. Listing it once keeps the later draw
    // even: a wide element on two squares beside a small one on a third gets 1 chance in 2, not 2
    // in 3.
    if (element && std::find(found.begin(), found.end(), element) == found.end()) found.push_back(element);
  }
  return found;
}

}  // namespace effects
