#pragma once
#include <string>
#include <vector>

#include "world/SeededRandom.h"

namespace world {

class StringHelper {
 public:
  // Three swap passes from the end; n strings take 3 x (n - 1) draws, 0 or 1 strings none.
  static void ShuffleStrings(std::vector<std::string>& strings, SeededRandom& random);
};

}  // namespace world
