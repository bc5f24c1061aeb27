/*
 * Keeps one hero's bosses either in a cached save file or, when the id is refused, in the object's
 * own memory; list() hides which of the two is in use.
 */
#include "services/save/DefeatedBossSaveHelper.h"

#include "engine/base/Log.h"
#include "engine/base/PlainName.h"
#include "services/save/ListBinaryHelper.h"

namespace services {

DefeatedBossSaveHelper::DefeatedBossSaveHelper(const std::string& heroId) {
  if (engine::isPlainName(heroId))
    save_.emplace("/kr_dbsv_" + heroId + "_lsave.dat", &ListBinaryHelper::ReadList,
                  &ListBinaryHelper::WriteList);
  else
    engine::Log::error("The hero id \"" + heroId +
                       "\" is not a plain id: its defeated bosses are not saved");
}

StringList& DefeatedBossSaveHelper::list() { return save_ ? save_->content() : unsaved_; }

const std::vector<std::string>& DefeatedBossSaveHelper::DefeatedBoss() { return list().items(); }

void DefeatedBossSaveHelper::DefeatBoss(const std::string& bossId) {
  // Keeps the list free of duplicates and spares a rewrite of the file.
  if (list().contains(bossId)) return;
  list().add(bossId);
  // Without a file the addition lasts only as long as this object.
  if (save_) save_->save();
}

}  // namespace services
