#pragma once
#include <string>
#include <vector>

#include "engine/objects/ComponentRegistry.h"
#include "world/core/EventArgs.h"

namespace world {

class GameComponent;

// The event hub of one board object: its template id and environments, and the dispatch of
// named events to the object's GameComponents.
class Entity : public engine::Component {
 public:
  std::string id;
  std::string environments;
  // The components the last dispatch fetched (see DispatchEvent).
  std::vector<GameComponent*> components;

  const std::string& Id() const { return id; }
  const std::string& Environments() const { return environments; }

  // Fires with no argument list at all: handlers get null and must not read arguments.
  bool FireEvent(const std::string& eventId);
  bool FireEvent(const std::string& eventId, EventArgs& args);
  bool FireEvent(const std::string& eventId, EventArgs&& args) { return FireEvent(eventId, args); }

  // Calls OnEvent on every GameComponent of the object, enabled or not, in their order; true
  // when any answered true (none stops the others). The component list is fetched afresh
  // and read from `components` at every step, so a nested dispatch on the same object
  // replaces the list the outer one goes on with.
  bool DispatchEvent(const std::string& eventId, EventArgs* args);

  template <class T>
  static void describeFields(engine::Fields<T>& f) {
    f.add("id", &Entity::id).add("environments", &Entity::environments);
  }
};

// Fires an event on the Entity of an object; false when it has none.
bool FireEventOn(engine::Object* object, const std::string& eventId, EventArgs* args = nullptr);

}  // namespace world
