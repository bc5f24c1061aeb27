/*
 * Maps a rarity level to one of the component's colour fields; a level without its own case, such
 * as RUNIC, gets the unavailable colour.
 */
#include "loot/RarityColor.h"

namespace loot {

engine::Color RarityColor::Color(world::RarityLevel rarity) const {
  using world::RarityLevel;
  switch (rarity) {
    case RarityLevel::COLLECTIBLE: return rarityCollectibleColor;
    case RarityLevel::BANAL: return rarityBanalColor;
    case RarityLevel::RARE: return rarityUnusualColor;
    case RarityLevel::EXTRAORDINARY: return rarityExtraordinaryColor;
    case RarityLevel::FABLED: return rarityFabledColor;
    default: return rarityUnavailableColor;
  }
}

}  // namespace loot
