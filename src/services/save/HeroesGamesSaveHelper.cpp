/*
 * Counts runs in one cached map from hero to number; adding a game changes the map in memory and
 * then writes the whole file, while the totals are computed afresh at each call.
 */
#include "services/save/HeroesGamesSaveHelper.h"

#include "services/save/CachedSave.h"
#include "services/save/DictionaryBinaryHelper.h"
#include "services/save/SaveCounters.h"

namespace services {

namespace {

CachedSave<StringIntMap>& heroes() {
  static CachedSave<StringIntMap> save("/kr_hgsv_lsave.dat", &DictionaryBinaryHelper::ReadStringInt,
                                       &DictionaryBinaryHelper::WriteStringInt);
  return save;
}

}  // namespace

void HeroesGamesSaveHelper::AddGame(const std::string& heroId) {
  savecounters::addOne(heroes().content(), heroId);
  heroes().save();
}

std::int32_t HeroesGamesSaveHelper::NumGames(const std::string& heroId) {
  return savecounters::count(heroes().content(), heroId);
}

std::int32_t HeroesGamesSaveHelper::TotalNumGames() {
  // Summed in 64 bits: two heroes at 2,000,000,000 make 4,000,000,000, which a signed 32-bit total
  // could not hold.
  std::int64_t total = 0;
  for (const auto& [hero, games] : heroes().content()) total += games;
  return savecounters::capped(total);
}

}  // namespace services
