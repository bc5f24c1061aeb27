/*
 * Turns a layer name into its position in a fixed list, which serves as the layer's sort key:
 * "Default" is 0 and "Ground" is 1.
 */
#include "engine/drawing/SortingLayers.h"

#include <algorithm>
#include <set>

#include "engine/base/Log.h"

namespace engine {

const std::vector<std::string>& SortingLayers::names() {
  static const std::vector<std::string> layers{"Default", "Ground", "Surface", "Element", "Character",
                                               "Loot",    "Effect", "TopUI",   "UI"};
  return layers;
}

int SortingLayers::index(const std::string& name) {
  const auto& layers = names();
  auto it = std::find(layers.begin(), layers.end(), name);
  if (it != layers.end()) return static_cast<int>(it - layers.begin());
  static std::set<std::string> reported;
  // insert() reports true only for a name not yet in the set, so a renderer asking every frame
  // logs once.
  if (reported.insert(name).second) Log::error("Unknown sorting layer \"" + name + "\"; drawn as \"Default\"");
  return 0;
}

}  // namespace engine
