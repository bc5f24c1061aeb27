#pragma once

namespace effects {

// Adds the effects on health, mana and action points to the engine's registry.
void registerVitalComponents();

}  // namespace effects
