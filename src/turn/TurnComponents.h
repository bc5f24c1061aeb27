#pragma once

namespace turn {

// Adds every component class of the turn layer to the engine's registry, so templates can
// name them, and connects health to the turn's prompts.
void registerTurnComponents();

}  // namespace turn
