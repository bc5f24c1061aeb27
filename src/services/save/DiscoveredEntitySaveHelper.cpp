/*
 * Answers from the built-in list first and from one cached map second, and writes the map only
 * when an entity becomes discovered.
 */
#include "services/save/DiscoveredEntitySaveHelper.h"

#include <algorithm>

#include "services/save/CachedSave.h"
#include "services/save/DictionaryBinaryHelper.h"

namespace services {

namespace {

// Built at the first call and shared by all later ones, so both methods see the same cache.
CachedSave<StringBoolMap>& entities() {
  static CachedSave<StringBoolMap> save("/kr_desv_lsave.dat", &DictionaryBinaryHelper::ReadStringBool,
                                        &DictionaryBinaryHelper::WriteStringBool);
  return save;
}

bool isStoredAsDiscovered(const std::string& entityId) {
  const bool* discovered = entities().content().find(entityId);
  // An entry stored as false counts as not discovered, and Discover then replaces it with true.
  return discovered && *discovered;
}

}  // namespace

void DiscoveredEntitySaveHelper::Discover(const std::string& entityId) {
  // Only the stored map is asked here, so a built-in entity passed in is stored as well.
  if (isStoredAsDiscovered(entityId)) return;
  entities().content().set(entityId, true);
  entities().save();
}

bool DiscoveredEntitySaveHelper::IsDiscovered(const std::string& entityId) {
  if (std::find(revealedEntities.begin(), revealedEntities.end(), entityId) !=
      revealedEntities.end())
    return true;
  return isStoredAsDiscovered(entityId);
}

}  // namespace services
