#pragma once
#include <nlohmann/json.hpp>

namespace world {

// How precious a loot is; the first five are the indices the rarity weights use.
enum class RarityLevel { COLLECTIBLE = 0, BANAL = 1, RARE = 2, EXTRAORDINARY = 3, FABLED = 4, UNAVAILABLE = 5, RUNIC = 6 };

// Written by name in templates ("RARE").
NLOHMANN_JSON_SERIALIZE_ENUM(RarityLevel, {{RarityLevel::COLLECTIBLE, "COLLECTIBLE"},
                                           {RarityLevel::BANAL, "BANAL"},
                                           {RarityLevel::RARE, "RARE"},
                                           {RarityLevel::EXTRAORDINARY, "EXTRAORDINARY"},
                                           {RarityLevel::FABLED, "FABLED"},
                                           {RarityLevel::UNAVAILABLE, "UNAVAILABLE"},
                                           {RarityLevel::RUNIC, "RUNIC"}})

}  // namespace world
