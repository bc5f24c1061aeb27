#pragma once

namespace world {

// Adds every component class of the world to the engine's registry, so templates can name them.
void registerWorldComponents();

}  // namespace world
