#pragma once

namespace loot {

// Adds every component class of loot to the engine's registry, so templates can name them,
// and gives the hero his loot rules.
void registerLootComponents();

}  // namespace loot
