/*
 * Shuffles strings in place from a seeded source.
 */
#include "world/StringHelper.h"

#include <utility>

namespace world {

void StringHelper::ShuffleStrings(std::vector<std::string>& strings, SeededRandom& random) {
  for (int pass = 0; pass < 3; ++pass) {
    for (int i = static_cast<int>(strings.size()) - 1; i >= 1; --i) {
      // Drawn even when nothing moves, so the draw count depends only on the size.
      int j = random.Next(0, i + 1);
      if (j != i) std::swap(strings[j], strings[i]);
    }
  }
}

}  // namespace world
