#include "services/save/BoxesSaveHelper.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/PlainName.h"
#include "services/save/CachedSave.h"
#include "services/save/DictionaryBinaryHelper.h"

namespace services {

namespace {

CachedSave<StringBoolMap>& products() {
  static CachedSave<StringBoolMap> save("/kr_bsv_lsave.dat", &DictionaryBinaryHelper::ReadStringBool,
                                        &DictionaryBinaryHelper::WriteStringBool);
  return save;
}

}  // namespace

bool BoxesSaveHelper::IsOnTheHouse(const std::string& productId) {
  return std::find(unlockedProducts.begin(), unlockedProducts.end(), productId) !=
         unlockedProducts.end();
}

bool BoxesSaveHelper::IsUnlock(const std::string& productId) {
  if (IsOnTheHouse(productId)) return true;
  const bool* unlocked = products().content().find(productId);
  return unlocked && *unlocked;
}

bool BoxesSaveHelper::Unlock(const std::string& productId) {
  products().content().set(productId, true);
  return products().save();
}

// Box ids become content paths: a stored one that is not a plain name is refused (a damaged
// or crafted save), and stays in the file untouched.
std::vector<std::string> BoxesSaveHelper::BoxesUnlocked() {
  std::vector<std::string> boxes = unlockedProducts;
  for (const auto& [id, unlocked] : products().content()) {
    if (!unlocked) continue;
    if (engine::isPlainName(id))
      boxes.push_back(id);
    else
      engine::Log::error("The unlocked boxes hold \"" + id + "\", which is not a box id: it is left out");
  }
  return boxes;
}

}  // namespace services
