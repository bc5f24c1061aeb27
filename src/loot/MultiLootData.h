#pragma once
#include <string>

#include <nlohmann/json.hpp>

namespace loot {

// One starter loot of a carrier: the template and the runic level shown to the player.
struct MultiLootData {
  std::string lootId;
  int lootLevel = 1;
};

inline void from_json(const nlohmann::json& j, MultiLootData& data) {
  data.lootId = j.value("lootId", std::string());
  data.lootLevel = j.value("lootLevel", 1);
}

}  // namespace loot
