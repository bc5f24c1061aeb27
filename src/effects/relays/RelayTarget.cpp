#include "effects/relays/RelayTarget.h"

#include "engine/base/Log.h"
#include "engine/objects/ComponentRegistry.h"
#include "engine/objects/Object.h"

namespace effects {

engine::Object* RelayTarget::Required(const engine::Component& relay, const engine::ObjectRef& ref,
                                      const std::string& eventId) {
  if (engine::Object* object = ref.get()) return object;
  engine::Log::error(engine::ComponentRegistry::instance().nameOf(relay) + " on " + relay.object()->name + ": no object \"" + ref.path +
                     "\" to act on for \"" + eventId + "\"");
  return nullptr;
}

}  // namespace effects
