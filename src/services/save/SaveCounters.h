#pragma once
#include <cstdint>
#include <limits>
#include <string>

#include "services/save/OrderedMap.h"

namespace services::savecounters {

// The stored count of a key, 0 when absent.
inline std::int32_t count(const StringIntMap& map, const std::string& key) {
  const std::int32_t* value = map.find(key);
  return value ? *value : 0;
}

// Adds one, stopping at the largest count a file can hold.
inline void addOne(StringIntMap& map, const std::string& key) {
  std::int32_t current = count(map, key);
  map.set(key, current == std::numeric_limits<std::int32_t>::max() ? current : current + 1);
}

// A sum that stops at the largest count rather than wrapping.
inline std::int32_t capped(std::int64_t sum) {
  return sum > std::numeric_limits<std::int32_t>::max() ? std::numeric_limits<std::int32_t>::max()
                                                        : static_cast<std::int32_t>(sum);
}

}  // namespace services::savecounters
