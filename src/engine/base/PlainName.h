#pragma once
#include <string_view>

namespace engine {

// Whether an id read from content or from a save may become one element of a file path: a
// non-empty run of ASCII letters, digits, '_' and '-'. Nothing else (no '.', '/', '\\', ':',
// space or control byte) gets through, so no such id can name a folder above the one it is
// looked up in.
bool isPlainName(std::string_view name);

}  // namespace engine
