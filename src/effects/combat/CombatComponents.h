#pragma once

namespace effects {

// Adds the combat effects to the engine's registry.
void registerCombatComponents();

}  // namespace effects
