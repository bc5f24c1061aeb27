#pragma once
#include <optional>
#include <string>
#include <vector>

#include "services/save/CachedSave.h"
#include "services/save/StringList.h"

namespace services {

// The distinct bosses one hero has defeated, oldest first, in "/kr_dbsv_" + hero id +
// "_lsave.dat". Each object reads the file afresh. A hero id that is not a plain name
// (engine::isPlainName) never becomes part of a file name: such a hero has no file.
class DefeatedBossSaveHelper {
 public:
  explicit DefeatedBossSaveHelper(const std::string& heroId);

  const std::vector<std::string>& DefeatedBoss();
  // Appends and writes only a boss not in the list yet.
  void DefeatBoss(const std::string& bossId);

 private:
  StringList& list();

  std::optional<CachedSave<StringList>> save_;
  StringList unsaved_;
};

}  // namespace services
