#pragma once
#include <string>
#include <vector>

#include "engine/objects/ComponentRegistry.h"
#include "world/core/GameComponent.h"

namespace world {

// A component that answers only the event ids of its template's `listenEvents` (exact,
// case-sensitive), through ApplyEffect.
class EventListenerGameComponent : public GameComponent {
 public:
  std::vector<std::string> listenEvents;

  bool OnEvent(const std::string& eventId, EventArgs* args) override;
  virtual bool ApplyEffect(const std::string& eventId, EventArgs* args) = 0;
  const std::vector<std::string>& EventsListened() const { return listenEvents; }

  // Derived classes with fields of their own call this first from their describeFields.
  template <class T>
  static void describeFields(engine::Fields<T>& f) {
    f.add("listenEvents", &EventListenerGameComponent::listenEvents);
  }
};

}  // namespace world
