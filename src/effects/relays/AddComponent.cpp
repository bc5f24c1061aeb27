/*
 * Looks up a component class by its configured name and attaches a fresh instance to its own
 * object. Each event adds another one, as nothing here checks for an existing component of that
 * class.
 */
#include "effects/relays/AddComponent.h"

#include "engine/base/Log.h"
#include "engine/objects/Object.h"

namespace effects {

bool AddComponent::ApplyEffect(const std::string& eventId, world::EventArgs*) {
  const engine::ComponentRegistry& registry = engine::ComponentRegistry::instance();
  const engine::ComponentRegistry::Entry* entry = registry.find(component);
  if (!entry) {
    engine::Log::error("AddComponent on " + object()->name + ": \"" + component +
                       "\" is no component class, nothing added for \"" + eventId + "\"");
    return false;
  }
  object()->attach(engine::ComponentRegistry::create(*entry));
  return true;
}

}  // namespace effects
