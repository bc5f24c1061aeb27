#pragma once
#include <string>

namespace services {

// The next boss each hero will meet, in "/kr_nbsv_lsave.dat".
class NewBossSaveHelper {
 public:
  // "forest_GoblinChief" for a hero without one.
  static std::string NewBoss(const std::string& heroId);
  static void SetNewBoss(const std::string& heroId, const std::string& bossId);
};

}  // namespace services
