#pragma once
#include <filesystem>

#include "services/save/StringList.h"

namespace services {

// The list save files: one list of strings in the binary object format, with its array
// length and change counter.
class ListBinaryHelper {
 public:
  // Replaces the file whole; throws SaveFileError.
  static void WriteList(const StringList& list, const std::filesystem::path& file);
  // Throws SaveFormatError (also when the file holds something else) or SaveFileError.
  static StringList ReadList(const std::filesystem::path& file);
};

}  // namespace services
