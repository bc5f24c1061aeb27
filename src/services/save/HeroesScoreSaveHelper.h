#pragma once
#include <cstdint>
#include <string>

namespace services {

// The best score per hero, in "/kr_hscr_lsave.dat".
class HeroesScoreSaveHelper {
 public:
  // Stores and writes only a score above the best so far.
  static void SaveScore(const std::string& heroId, std::int32_t score);
  static std::int32_t BestScore(const std::string& heroId);
};

}  // namespace services
