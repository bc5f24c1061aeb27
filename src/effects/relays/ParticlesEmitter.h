#pragma once
#include <string>

#include "engine/objects/ComponentRegistry.h"
#include "world/core/EventListenerGameComponent.h"

namespace effects {

// Bursts a new copy of its particle template where its object stands, on its listed events.
class ParticlesEmitter : public world::EventListenerGameComponent {
 public:
  std::string particlesPrefab;

  bool ApplyEffect(const std::string& eventId, world::EventArgs* args) override;

  static void describeFields(engine::Fields<ParticlesEmitter>& f) {
    EventListenerGameComponent::describeFields(f);
    f.add("particlesPrefab", &ParticlesEmitter::particlesPrefab);
  }
};

}  // namespace effects
