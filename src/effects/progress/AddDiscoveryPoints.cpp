#include "effects/progress/AddDiscoveryPoints.h"

#include "effects/core/EffectArgument.h"
#include "world/core/Entity.h"

namespace effects {

bool AddDiscoveryPoints::ApplyEffect(const std::string&, world::EventArgs* args) {
  if (!args || args->empty()) return false;
  // Any other first argument (a proposal list, a number) names nobody.
  const auto finder = EffectArgument<world::Entity*>::read(args->values().front());
  if (finder && *finder) (*finder)->FireEvent("AddDiscoveryPoints", world::EventArgs(discoveryPoints));
  return false;
}

}  // namespace effects
