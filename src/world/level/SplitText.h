#pragma once
#include <string>
#include <vector>

namespace world {

// Splits at every separator and keeps empty pieces: "" gives [""] and "a,,b" three pieces.
// Counts of boxes, bosses and tokens feed seeded draws, so nothing may be dropped.
inline std::vector<std::string> SplitText(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::string::size_type start = 0;
  while (true) {
    auto at = text.find(separator, start);
    if (at == std::string::npos) {
      pieces.push_back(text.substr(start));
      return pieces;
    }
    pieces.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

}  // namespace world
