#pragma once

namespace effects {

// Adds the coin and loot effects to the engine's registry.
void registerEconomyComponents();

}  // namespace effects
