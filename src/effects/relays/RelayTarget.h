#pragma once
#include <string>

#include "engine/objects/ObjectRef.h"

namespace engine {
class Component;
}

namespace effects {

// The object a relay acts on, named in its template.
class RelayTarget {
 public:
  // The referenced object; none, with a logged content error naming the relay and the event,
  // when the template names nothing that exists.
  static engine::Object* Required(const engine::Component& relay, const engine::ObjectRef& ref,
                                  const std::string& eventId);
};

}  // namespace effects
