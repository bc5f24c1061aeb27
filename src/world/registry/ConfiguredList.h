#pragma once
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/objects/InsertionOrderedMap.h"

namespace world {

// Fills a registry's map from the list set in its scene, in order. A repeated id is an
// authoring error: it is reported and the entries after it are not registered.
template <class Entry, class Value, class Convert>
void fillFromConfiguredList(const std::vector<Entry>& list, engine::InsertionOrderedMap<Value>& map,
                            const std::string& registryName, Convert convert) {
  for (const auto& entry : list) {
    if (map.contains(entry.id)) {
      engine::Log::error(registryName + ": the id \"" + entry.id +
                         "\" is listed twice; the entries after it are not registered");
      return;
    }
    map[entry.id] = convert(entry);
  }
}

}  // namespace world
