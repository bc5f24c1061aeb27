#pragma once

namespace effects {

// Adds the achievement and end-of-run effects to the engine's registry.
void registerProgressComponents();

}  // namespace effects
