#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "world/board/RarityLevel.h"

namespace world {

// An element's rarity in one environment, in place of its general one.
struct ElementRarityForEnvironment {
  std::string environment;
  RarityLevel elementRarity = RarityLevel::BANAL;
};

inline void from_json(const nlohmann::json& j, ElementRarityForEnvironment& entry) {
  entry.environment = j.value("environment", std::string());
  entry.elementRarity = j.value("elementRarity", RarityLevel::BANAL);
}

}  // namespace world
