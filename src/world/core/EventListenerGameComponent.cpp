/*
 * Filters events by the component's list, so ApplyEffect runs only for listed ids; others answer
 * false.
 */
#include "world/core/EventListenerGameComponent.h"

#include <algorithm>

namespace world {

bool EventListenerGameComponent::OnEvent(const std::string& eventId, EventArgs* args) {
  if (std::find(listenEvents.begin(), listenEvents.end(), eventId) == listenEvents.end()) return false;
  return ApplyEffect(eventId, args);
}

}  // namespace world
