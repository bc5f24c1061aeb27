#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace services {

// The main save record. Its fields, in this order, are the members of the main save file.
struct SaveData {
  std::int32_t diamonds = 0;
  // None is stored as a null member; a new record starts on the first hero.
  std::optional<std::string> currentHeroId = "base_SimpleAdventurer";
  // Local time of the last free-diamonds video, in 100 ns steps since 0001-01-01; 0: never.
  std::int64_t shopAdLastDatetimeTicks = 0;
  std::int32_t numGamesWithoutAds = 0;

  bool operator==(const SaveData&) const = default;
};

}  // namespace services
