#pragma once
#include <utility>
#include <vector>

#include "engine/time/Random.h"

namespace turn {

// Three passes of Fisher-Yates drawing from the engine's source: the order goals are asked
// in and characters are tried in.
template <class T>
void ShuffleThreePasses(std::vector<T>& items) {
  for (int pass = 0; pass < 3; ++pass)
    for (int n = static_cast<int>(items.size()); n >= 2; --n) {
      int j = engine::Random::shared().range(0, n);
      std::swap(items[static_cast<std::size_t>(j)], items[static_cast<std::size_t>(n - 1)]);
    }
}

}  // namespace turn
