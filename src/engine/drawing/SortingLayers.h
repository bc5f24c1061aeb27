#pragma once
#include <string>
#include <vector>

namespace engine {

// The named drawing layers, back to front. A renderer's layer is drawn over every layer before
// it in this list, whatever its order within the layer.
class SortingLayers {
 public:
  static const std::vector<std::string>& names();
  // The layer's place in the list; an unknown name is logged once and draws as "Default".
  static int index(const std::string& name);
};

}  // namespace engine
