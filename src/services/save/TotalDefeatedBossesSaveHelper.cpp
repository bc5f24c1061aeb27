/*
 * Counts boss victories in a stored map from hero id to number. Objects differ only in the hero id
 * they use as key, while the map itself is shared through one function-local save.
 */
#include "services/save/TotalDefeatedBossesSaveHelper.h"

#include "services/save/CachedSave.h"
#include "services/save/DictionaryBinaryHelper.h"
#include "services/save/SaveCounters.h"

namespace services {

namespace {

CachedSave<StringIntMap>& bossesDefeated() {
  static CachedSave<StringIntMap> save("/kr_tdbsv_lsave.dat",
                                       &DictionaryBinaryHelper::ReadStringInt,
                                       &DictionaryBinaryHelper::WriteStringInt);
  return save;
}

}  // namespace

void TotalDefeatedBossesSaveHelper::BossDefeated() {
  savecounters::addOne(bossesDefeated().content(), heroId_);
  bossesDefeated().save();
}

std::int32_t TotalDefeatedBossesSaveHelper::TotalBossesDefeated() const {
  return savecounters::count(bossesDefeated().content(), heroId_);
}

std::int32_t TotalDefeatedBossesSaveHelper::TotalBossesDefeatedForAllHeroes() {
  // Three 32-bit counts can exceed 32 bits, so they are added in 64 and capped at the end; a hero
  // with no entry adds 0.
  std::int64_t total = 0;
  for (const char* hero : {"base_SimpleAdventurer", "village_FireMage", "mine_Dwarf"})
    total += savecounters::count(bossesDefeated().content(), hero);
  return savecounters::capped(total);
}

}  // namespace services
