/*
 * Keeps one cached map from hero to best score and rewrites its file only when a score is beaten.
 */
#include "services/save/HeroesScoreSaveHelper.h"

#include "services/save/CachedSave.h"
#include "services/save/DictionaryBinaryHelper.h"
#include "services/save/SaveCounters.h"

namespace services {

namespace {

CachedSave<StringIntMap>& scores() {
  static CachedSave<StringIntMap> save("/kr_hscr_lsave.dat", &DictionaryBinaryHelper::ReadStringInt,
                                       &DictionaryBinaryHelper::WriteStringInt);
  return save;
}

}  // namespace

void HeroesScoreSaveHelper::SaveScore(const std::string& heroId, std::int32_t score) {
  const std::int32_t* best = scores().content().find(heroId);
  // With a best of 500, a score of 500 or 400 ends here and 501 is stored. A hero without an entry
  // has no best to beat, so a first score is stored whatever its value, zero included.
  if (best && *best >= score) return;
  scores().content().set(heroId, score);
  scores().save();
}

std::int32_t HeroesScoreSaveHelper::BestScore(const std::string& heroId) {
  return savecounters::count(scores().content(), heroId);
}

}  // namespace services
