/*
 * Tests bytes against explicit ASCII ranges, independent of locale; all_of alone would accept an
 * empty name.
 */
#include "engine/base/PlainName.h"

#include <algorithm>

namespace engine {

bool isPlainName(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
           c == '-';
  });
}

}  // namespace engine
