/*
 * Maps each hero to a boss id in one cached file; setting a boss rewrites the file each time, even
 * when the value is the same.
 */
#include "services/save/NewBossSaveHelper.h"

#include "services/save/CachedSave.h"
#include "services/save/DictionaryBinaryHelper.h"

namespace services {

namespace {

CachedSave<StringStringMap>& newBossByHero() {
  static CachedSave<StringStringMap> save("/kr_nbsv_lsave.dat",
                                          &DictionaryBinaryHelper::ReadStringString,
                                          &DictionaryBinaryHelper::WriteStringString);
  return save;
}

}  // namespace

std::string NewBossSaveHelper::NewBoss(const std::string& heroId) {
  // Null for a hero without an entry. The fallback is only returned, not stored, so asking never
  // changes the map or the file.
  const std::string* boss = newBossByHero().content().find(heroId);
  return boss ? *boss : "forest_GoblinChief";
}

void NewBossSaveHelper::SetNewBoss(const std::string& heroId, const std::string& bossId) {
  newBossByHero().content().set(heroId, bossId);
  newBossByHero().save();
}

}  // namespace services
