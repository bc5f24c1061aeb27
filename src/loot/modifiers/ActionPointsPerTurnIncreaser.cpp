/*
 * Builds the effect text from two translated strings joined by a space, the second carrying the
 * shown value.
 */
#include "loot/modifiers/ActionPointsPerTurnIncreaser.h"

#include "services/Lang.h"

namespace loot {

std::string ActionPointsPerTurnIncreaser::Describe(const std::string& shown) const {
  return services::Lang::Str("at_the_start_of_your_turn") + " " + services::Lang::Str("restore_action_points_effect", {shown});
}

}  // namespace loot
