#pragma once
#include <filesystem>

#include "services/save/OrderedMap.h"

namespace services {

// The dictionary save files: a signed 32-bit entry count, then each key and value in the
// map's order; strings are length-prefixed UTF-8, integers 32-bit, booleans one byte.
// Writers replace the file whole; readers throw SaveFormatError or SaveFileError.
class DictionaryBinaryHelper {
 public:
  static void WriteStringBool(const StringBoolMap& map, const std::filesystem::path& file);
  static void WriteStringInt(const StringIntMap& map, const std::filesystem::path& file);
  static void WriteStringString(const StringStringMap& map, const std::filesystem::path& file);

  static StringBoolMap ReadStringBool(const std::filesystem::path& file);
  static StringIntMap ReadStringInt(const std::filesystem::path& file);
  static StringStringMap ReadStringString(const std::filesystem::path& file);
};

}  // namespace services
