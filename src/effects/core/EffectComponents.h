#pragma once

namespace effects {

// Adds every effect component class to the engine's registry, so templates can name them.
void registerEffectComponents();

}  // namespace effects
