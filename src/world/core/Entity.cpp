/*
 * Delivers named events to the GameComponents of one object. Both FireEvent forms and FireEventOn
 * end in DispatchEvent, which gathers the handlers' answers into one.
 */
#include "world/core/Entity.h"

#include "world/core/GameComponent.h"

namespace world {

bool Entity::FireEvent(const std::string& eventId) { return DispatchEvent(eventId, nullptr); }

bool Entity::FireEvent(const std::string& eventId, EventArgs& args) { return DispatchEvent(eventId, &args); }

bool Entity::DispatchEvent(const std::string& eventId, EventArgs* args) {
  object()->getComponents(components);
  bool answer = false;
  // Index and size are read afresh on each pass, because a handler may refill the vector and
  // invalidate iterators.
  for (std::size_t i = 0; i < components.size(); ++i) {
    // Called before the "or", which would otherwise skip handlers after the first true.
    bool handled = components[i]->OnEvent(eventId, args);
    answer = answer || handled;
  }
  return answer;
}

bool FireEventOn(engine::Object* object, const std::string& eventId, EventArgs* args) {
  if (!object) return false;
  auto* entity = object->getComponent<Entity>();
  return entity && entity->DispatchEvent(eventId, args);
}

GameComponent::~GameComponent() = default;

Entity* GameComponent::entity() const { return object() ? object()->getComponent<Entity>() : nullptr; }

}  // namespace world
