#pragma once

namespace effects {

// Adds the summoning, throwing and teleporting effects to the component registry.
void registerSummonsComponents();

}  // namespace effects
