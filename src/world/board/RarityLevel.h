#pragma once

namespace world {

// How precious a loot is; the first five are the indices the rarity weights use.
enum class RarityLevel { COLLECTIBLE = 0, BANAL = 1, RARE = 2, EXTRAORDINARY = 3, FABLED = 4, UNAVAILABLE = 5, RUNIC = 6 };

}  // namespace world
