#pragma once
#include <cstdint>
#include <string>

namespace services {

// Boss victories per hero, repeats included, in "/kr_tdbsv_lsave.dat". Every object reads and
// changes the same content.
class TotalDefeatedBossesSaveHelper {
 public:
  explicit TotalDefeatedBossesSaveHelper(std::string heroId) : heroId_(std::move(heroId)) {}

  void BossDefeated();
  std::int32_t TotalBossesDefeated() const;
  // The victories of the three heroes of the game, whoever else is stored.
  static std::int32_t TotalBossesDefeatedForAllHeroes();

 private:
  std::string heroId_;
};

}  // namespace services
