#pragma once
#include "world/board/RarityLevel.h"

namespace world {

// Whether an element of that rarity may be placed by an alteration of that strength (0 to 3).
inline bool PassesRarityGate(RarityLevel rarity, int strength) {
  switch (rarity) {
    case RarityLevel::RARE: return strength >= 1;
    case RarityLevel::EXTRAORDINARY: return strength >= 2;
    case RarityLevel::FABLED: return strength >= 3;
    case RarityLevel::UNAVAILABLE: return false;
    default: return true;  // collectible, banal, runic
  }
}

}  // namespace world
