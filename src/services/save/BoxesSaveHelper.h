#pragma once
#include <string>
#include <vector>

namespace services {

// The boxes bought, in "/kr_bsv_lsave.dat"; the free boxes count as unlocked without it.
class BoxesSaveHelper {
 public:
  static inline const std::vector<std::string> unlockedProducts = {"Base", "Forest"};

  // A free box answers at once, without reading the file.
  static bool IsUnlock(const std::string& productId);
  static bool IsOnTheHouse(const std::string& productId);
  // False when the file could not be written (the box stays unlocked in memory).
  static bool Unlock(const std::string& productId);
  // The free boxes, then every unlocked box in the order it was first stored.
  static std::vector<std::string> BoxesUnlocked();
};

}  // namespace services
