#pragma once
#include "engine/objects/ComponentRegistry.h"
#include "services/Lang.h"
#include "world/core/GameComponent.h"

namespace loot {

// Its bearer walks over surfaces without them reacting.
class IgnoreSurface : public world::GameComponent {
 public:
  bool OnEvent(const std::string& eventId, world::EventArgs*) override { return eventId == "IgnoreSurface"; }
  std::string EffectDescription() override { return services::Lang::Str("ignore_surface_effect"); }

  static void describeFields(engine::Fields<IgnoreSurface>&) {}
};

}  // namespace loot
