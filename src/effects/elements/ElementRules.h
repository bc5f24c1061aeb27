#pragma once
#include <functional>
#include <string>
#include <vector>

#include "world/core/EventArgs.h"

namespace engine {
class Component;
class Object;
}  // namespace engine
namespace turn {
class WeightedActionList;
}
namespace world {
class InGameEntity;
class Square;
}  // namespace world

namespace effects {

// What the element markers and the tools that act on them share.
class ElementRules {
 public:
  // The board entity the component sits on; none off a board object.
  static world::InGameEntity* Element(const engine::Component& component);
  // The actor of an "Interaction"-like event: its first argument, none when absent.
  static world::InGameEntity* Actor(const world::EventArgs* args);
  // Fires the request (actor, element) on the actor and returns its answer: the actor's
  // tools decide what a touch does to the element.
  static bool AskActor(const engine::Component& marker, const std::string& request, const world::EventArgs* args);
  // The actor's lunge at the element.
  static void Lunge(world::InGameEntity* actor, world::InGameEntity* element);
  // Fires "Destroy" (destroyer) on the element; whether it was answered.
  static bool Destroy(world::InGameEntity* element, world::InGameEntity* destroyer);

  // The elements carrying T on the four squares next to the actor's footprint, each once.
  template <class T>
  static std::vector<world::InGameEntity*> AdjacentElementsWith(const world::InGameEntity* actor);
  // One of the elements drawn uniformly (engine source); none for none.
  static world::InGameEntity* DrawOne(const std::vector<world::InGameEntity*>& elements);

  // The bored tools' proposal: while an element carrying T stands next to the actor, the
  // action acts on one of those next to him then, drawn uniformly. Never answers the event.
  using ToolAction = std::function<bool(world::InGameEntity* actor, world::InGameEntity* element)>;
  template <class T>
  static bool ProposeOnAdjacent(turn::WeightedActionList* list, world::InGameEntity* actor, ToolAction act);
  static constexpr int kBoredToolPriority = 100;
  // The bored aimed tools' proposal (a key, a fire spell), for a computer character only and
  // only when the tool's selector accepts a square for him: one drawn now is handed back to
  // the selector's finished-selection event with the tool's instance id.
  static bool ProposeAimed(turn::WeightedActionList* list, world::InGameEntity* actor, engine::Object& tool,
                           int priority);

 private:
  static void AddProposal(turn::WeightedActionList* list, world::InGameEntity* actor,
                          std::function<std::vector<world::InGameEntity*>(world::InGameEntity*)> candidates,
                          ToolAction act);
  static std::vector<world::InGameEntity*> AdjacentElements(const world::InGameEntity* actor);
};

}  // namespace effects

#include "engine/objects/Object.h"
#include "world/board/InGameEntity.h"

namespace effects {

template <class T>
std::vector<world::InGameEntity*> ElementRules::AdjacentElementsWith(const world::InGameEntity* actor) {
  std::vector<world::InGameEntity*> found;
  for (world::InGameEntity* element : AdjacentElements(actor))
    if (element->object()->getComponent<T>()) found.push_back(element);
  return found;
}

}  // namespace effects

namespace effects {

template <class T>
bool ElementRules::ProposeOnAdjacent(turn::WeightedActionList* list, world::InGameEntity* actor, ToolAction act) {
  if (!list || AdjacentElementsWith<T>(actor).empty()) return false;
  AddProposal(list, actor, [](world::InGameEntity* a) { return AdjacentElementsWith<T>(a); }, std::move(act));
  return false;
}

}  // namespace effects
