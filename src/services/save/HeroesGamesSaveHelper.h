#pragma once
#include <cstdint>
#include <string>

namespace services {

// The runs played per hero, in "/kr_hgsv_lsave.dat".
class HeroesGamesSaveHelper {
 public:
  static void AddGame(const std::string& heroId);
  static std::int32_t NumGames(const std::string& heroId);
  static std::int32_t TotalNumGames();
};

}  // namespace services
